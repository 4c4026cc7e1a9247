#pragma once

// The doshas, lifestyle and enneagram pages of the full-scan window: the dosha bars, the six
// lifestyle spheres and the enneagram chart. The window builds it once with its form and fills it
// from each scan it shows; the page reads the scan the window shows (its host's document) when a
// sphere or an enneagram type is opened. GUI thread only.

#include <QObject>

class DataFile;
class DoshasWidget;
class EnergyWindow;
class LifeStyleWidget;
class QString;
class RadarDiagramWidget;
class Ui_EnergyWindow;

class PersonalityPage : public QObject
{
    Q_OBJECT

public:
    PersonalityPage(EnergyWindow *host, Ui_EnergyWindow *form);

    // Fill each page from the scan; false when the scan has no such result, which leaves that
    // page to be hidden.
    bool loadDoshas(DataFile *document, const QString &title);
    bool loadLifestyle(DataFile *document);
    bool loadEnneagram(DataFile *document, const QString &title);
    // Drop the enneagram types the scan gave no value, once the page is shown.
    void trimEnneagram();

    // The description of a lifestyle sphere or of an enneagram type of the shown scan, in a
    // dialog; without a shown scan nothing opens.
    void showSphere(int index);
    void showEnneagramType(int index);

    DoshasWidget *doshas() const { return m_doshas; }
    LifeStyleWidget *lifestyle() const { return m_lifestyle; }
    RadarDiagramWidget *enneagram() const { return m_enneagram; }

private:
    EnergyWindow *m_host;
    Ui_EnergyWindow *m_ui;
    DoshasWidget *m_doshas = nullptr;
    LifeStyleWidget *m_lifestyle = nullptr;
    RadarDiagramWidget *m_enneagram = nullptr;
};
