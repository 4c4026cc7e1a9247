#pragma once

// The result window of a one-finger scan: the row of all images of the series with the finger
// view of the chosen image below it, and one figure of every image (whole image or one sector)
// as a running plot. In objects mode (account option "one_finger_not_finger") the images are
// objects: the window speaks of images and uses each image's statistics sectors. The display
// choices made in the finger view apply to every image and are kept in "ofwindowfinger".

#include "datafile.h"
#include "expwindow.h"
#include "fingertype.h"

#include <QStringList>
#include <QVector>

#include <memory>

class FingerPanel;
class FingersGridWidget;
class OneFingerStatPlot;
class QActionGroup;
class Ui_OfWindow;
class ViewFingerWindow;

class OfWindow : public ExpWindow
{
    Q_OBJECT

public:
    OfWindow(QWidget *parent, QWidget *viewer);
    ~OfWindow() override;

    bool loadFile(DataFile *document) override;
    QToolBar *getToolbarWidget() const override;

    // The finger-parameter export of one or more one-finger scans (documents not empty).
    static bool exportData(QWidget *parent, const QString &defaultFileName,
                           const QVector<DataFile *> &documents, const QStringList &sectorNames);

    void loadFinger(FingerPanel *panel);
    void saveFingerState() const;
    // True when the account's one-finger scans photograph objects.
    static bool objectsMode();

    FingersGridWidget *fingersGrid() const { return m_fingersGrid; }
    ViewFingerWindow *fingerView() const { return m_fingerView; }
    OneFingerStatPlot *statPlot() const { return m_statPlot; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // The form's handlers, connected by name.
    void on_actionFingers_triggered();
    void on_actionStatistics_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_FingersSaveAsPictureButton_clicked();
    void on_StatSaveAsPictureButton_clicked();
    void on_FingersSaveAllPicturesButton_clicked();
    // From the clicked signal of each image panel.
    void fingerPanelClicked(FingerType::Type finger);
    // From the finger view's sector selector, palette actions and overlay buttons.
    void viewFingerSectorSelected(int index);
    void actionShowOriginalImageTriggered();
    void actionShowOldPaletteTriggered();
    void actionShowNewPaletteTriggered();
    void showSectorsButton_toggled(bool on);
    void showContoursButton_toggled(bool on);
    // From both statistics selectors.
    void statComboSelected(int);

private:
    void setGridMargins();
    void applyPalette(int palette);
    QStringList firstRecordSectorNames() const;
    QString defaultName(const QString &extension, const QString &suffix) const;
    // The row of images as one picture; false (reported) when it cannot be written.
    bool saveFingersPicture(const QString &path);

    std::unique_ptr<Ui_OfWindow> ui;
    QActionGroup *m_tabGroup = nullptr;
    FingersGridWidget *m_fingersGrid = nullptr;
    ViewFingerWindow *m_fingerView = nullptr;
    OneFingerStatPlot *m_statPlot = nullptr;
    bool m_loadingFinger = false;
};
