// The biorhythms page of the full-scan window.

#include "biorhythmspage.h"

#include "biorhythmsform.h"
#include "datafile.h"
#include "energywindow.h"
#include "qplotwidget.h"
#include "ui_energywindow.h"

#include <QVBoxLayout>

// Puts one BiorhythmsForm into the form's tab layout and passes it each scan's birthday, valid or
// not; load() returns only whether that birthday is valid, and savePicture() exports the form's
// plot with an empty size.
BiorhythmsPage::BiorhythmsPage(EnergyWindow *host, Ui_EnergyWindow *form)
    : QObject(host)
{
    m_biorhythms = new BiorhythmsForm(false, host);
    form->BiorhytmsTabLayout->addWidget(m_biorhythms);
}

bool BiorhythmsPage::load(const DataFile *document)
{
    m_biorhythms->setBirthday(document->userBirthday());
    return document->userBirthday().isValid();
}

bool BiorhythmsPage::savePicture(const QString &fileName) const
{
    return m_biorhythms->plot()->saveAsPicture(fileName, QSize());
}
