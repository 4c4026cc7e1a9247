// The doshas, lifestyle and enneagram pages of the full-scan window.

#include "personalitypage.h"

#include "datafile.h"
#include "dialogseam.h"
#include "doshaswidget.h"
#include "energywindow.h"
#include "enneagramparams.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "radardiagramwidget.h"
#include "spheredialog.h"
#include "ui_energywindow.h"

#include <QDialog>
#include <QVBoxLayout>

// The page is a child of the window and goes with it. The lifestyle and enneagram widgets start
// under the window and addWidget() moves them under their page, so Qt deletes them and the plain
// pointers here own nothing.
PersonalityPage::PersonalityPage(EnergyWindow *host, Ui_EnergyWindow *form)
    : QObject(host)
    , m_host(host)
    , m_ui(form)
{
    m_doshas = DoshasWidget::createDoshasContainerWidget(m_ui->DoshasTab, false);
    m_lifestyle = new LifeStyleWidget(host);
    m_lifestyle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->LifestyleLayout->addWidget(m_lifestyle);
    m_enneagram = new RadarDiagramWidget(host);
    m_enneagram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->EnneagramLayout->addWidget(m_enneagram);
}

// The reset comes first so that the previous scan's bars do not stay when this load returns false.
bool PersonalityPage::loadDoshas(DataFile *document, const QString &title)
{
    m_doshas->reset();
    return m_doshas->load(document, title);
}

// The widget is loaded even when the scan has no lifestyle result, as the answer comes from the
// parameters. The document must not be null.
bool PersonalityPage::loadLifestyle(DataFile *document)
{
    const LifestyleParams *lifestyle = document->lifestyleParams();
    m_lifestyle->load(lifestyle);
    return lifestyle->loaded();
}

bool PersonalityPage::loadEnneagram(DataFile *document, const QString &title)
{
    m_enneagram->reset();
    return m_enneagram->load(document, title);
}

void PersonalityPage::trimEnneagram()
{
    m_enneagram->removeEmptyItems();
}

void PersonalityPage::showSphere(int index)
{
    if (!m_host->document())
        return;
    // The texts come from the window's current document, not from the one last passed to
    // loadLifestyle().
    const LifestyleParams *lifestyle = m_host->document()->lifestyleParams();
    // Over the window and owned by it: a dialog that is never shown still goes with the window.
    auto *dialog = new SphereDialog(m_lifestyle, index, lifestyle->fullDescription(index),
                                    LifestyleParams::normsText(index), m_host);
    // Each call makes a new dialog, so it frees itself on closing instead of waiting for the
    // window to go.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    DialogSeam::exec(dialog);
}

void PersonalityPage::showEnneagramType(int index)
{
    if (!m_host->document())
        return;
    const EnneagramParams *enneagram = m_host->document()->enneagramParams();
    DialogSeam::information(m_host, enneagram->title(index), enneagram->fullDescription(index));
}
