#pragma once

// The biorhythms page of the full-scan window: the curves of the person's cycles around the scan
// date. The window builds it once with its form and fills it from each scan it shows. GUI thread
// only.

#include <QObject>

class BiorhythmsForm;
class DataFile;
class EnergyWindow;
class QString;
class Ui_EnergyWindow;

class BiorhythmsPage : public QObject
{
    Q_OBJECT

public:
    BiorhythmsPage(EnergyWindow *host, Ui_EnergyWindow *form);

    // Draw the curves from the person's birthday; false when the scan has no valid birthday,
    // which leaves the page to be hidden.
    bool load(const DataFile *document);
    // The curves as a picture file; false when it could not be written.
    bool savePicture(const QString &fileName) const;

    BiorhythmsForm *curves() const { return m_biorhythms; }

private:
    BiorhythmsForm *m_biorhythms = nullptr;
};
