#pragma once

// One finger image of a computed scan with what was measured on it: the picture in three
// colourings with its sectors and contours, the brightness spectrum with a readout under the
// mouse, the glow contours over the angle, the table of figures for the whole image and every
// sector, and the capture device's settings. Top-level windows come from showFingerWindow and
// delete themselves when closed; the one-finger and comparison windows embed one as a child and
// fill it with loadParams. Copy, save and print all use the panel's own picture.

#include "fingerpanel.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class FingerParam;
class FingerProperty;
class ImageHistogramWidget;
class IsolinePlot;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QPrinter;
class QStackedWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QVariant;

class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget *parent = nullptr);
    ~ViewFingerWindow() override;

    // Opens a new top-level window for the record (never null: callers without a record open
    // nothing). `sectors` counts from 0; one index chooses that sector, several are highlighted.
    // While a window opened for the same record, sectors and title is still open, that window
    // comes to the front instead: a double click (which also clicks) opens one window.
    static ViewFingerWindow *showFingerWindow(const FingerParam *param, const QVector<int> &sectors,
                                              const QString &title, bool useStatSectors,
                                              ImagePaletteOptions palette);
    static ViewFingerWindow *showFingerWindow(const FingerParam *param, int sector, const QString &title,
                                              bool useStatSectors, ImagePaletteOptions palette);

    // Fills the window from one finger; nothing refers to `param` afterwards.
    void loadParams(const FingerParam *param, bool useStatSectors);
    void setCurrentPalette(ImagePaletteOptions palette);
    void setShowFingerName(bool show);
    void setSelectedSectors(const QVector<int> &sectors);

    // "%1" receives the finger's name in saved picture and table names and the printed caption.
    QString captionTemplate() const { return m_captionTemplate; }
    void setCaptionTemplate(const QString &text) { m_captionTemplate = text; }
    // The caption with the finger's name filled in.
    QString caption() const;

    FingerPanel *fingerPanel() const { return m_fingerPanel; }
    ImageHistogramWidget *histogram() const { return m_histogram; }
    IsolinePlot *isolinePlot() const { return m_isolinePlot; }
    const QVector<QStringList> &sectorRows() const { return m_sectorRows; }
    QComboBox *sectorsComboBox() const { return m_sectorsCombo; }
    QTableWidget *infoTable() const { return m_infoTable; }
    QToolButton *showSectorsButton() const { return m_showSectorsButton; }
    QToolButton *showContoursButton() const { return m_showContoursButton; }
    QAction *actionShowOriginalImage() const { return m_actionShowOriginalImage; }
    QAction *actionShowOldPalette() const { return m_actionShowOldPalette; }
    QAction *actionShowNewPalette() const { return m_actionShowNewPalette; }
    QAction *actionMain() const { return m_actionMain; }
    QAction *actionDevice() const { return m_actionDevice; }

    // The description of the figures, with the norms table for the ordinary sectors.
    QString descriptionHtml() const;
    void addValuesToInfoTable(const QString &name, const QObject *values);
    void setTableLastRowColValue(const QVariant &value, const FingerProperty *property, int column);

public slots:
    // Paints the printed page on the printer.
    void paintRequested(QPrinter *printer);

private slots:
    void histogramSelected(int index);

private:
    void on_ViewSectorsComboBox_currentIndexChanged(int index);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_PrintButton_clicked();
    void on_InfoExportToCSVButton_clicked();
    void on_ShowFingerParamsInfopushButton_clicked();

    void buildForm();
    QWidget *buildMainPage();
    QWidget *buildSpectrumPage();
    QWidget *buildIsolinePage();
    QWidget *buildInformationPage();
    QWidget *buildDevicePage();
    QAction *addPageAction(const QString &name, const QString &text, const QString &toolTip,
                           const QString &icon, int page);
    QAction *addPaletteAction(const QString &name, const QString &text, const QString &icon,
                              ImagePaletteOptions palette);
    void fillDevicePage(const FingerParam *param);
    void fitParamsPanel();

    FingerPanel *m_fingerPanel = nullptr;
    ImageHistogramWidget *m_histogram = nullptr;
    IsolinePlot *m_isolinePlot = nullptr;
    QVector<QStringList> m_sectorRows;
    QString m_captionTemplate;
    bool m_useStatSectors = false;

    // What showFingerWindow opened this window for; the record is watched, so a new record at a
    // freed one's address is never taken for it.
    QPointer<const FingerParam> m_openedRecord;
    QVector<int> m_openedSectors;
    QString m_openedTitle;

    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QActionGroup *m_pageGroup = nullptr;
    QActionGroup *m_paletteGroup = nullptr;
    QAction *m_actionMain = nullptr;
    QAction *m_actionDevice = nullptr;
    QAction *m_actionShowOriginalImage = nullptr;
    QAction *m_actionShowOldPalette = nullptr;
    QAction *m_actionShowNewPalette = nullptr;
    QToolButton *m_showSectorsButton = nullptr;
    QToolButton *m_showContoursButton = nullptr;
    QComboBox *m_sectorsCombo = nullptr;
    QWidget *m_paramsContainer = nullptr;
    QWidget *m_baseParamsWidget = nullptr;
    QVector<QLabel *> m_rowLabels; // the twelve value labels, in row order
    QLabel *m_imageSizeLabel = nullptr;
    QLabel *m_ellipseLabel = nullptr;
    QLabel *m_innerCircleLabel = nullptr;
    QWidget *m_spectrumContainer = nullptr;
    QWidget *m_spectrumParamsWidget = nullptr;
    QLabel *m_spectrumLabels[5] = {};
    QLabel *m_readoutLevelLabel = nullptr;
    QLabel *m_readoutCountLabel = nullptr;
    QTableWidget *m_infoTable = nullptr;
    QLabel *m_deviceNameLabel = nullptr;
    QLabel *m_chipIdLabel = nullptr;
    QLabel *m_deviceCaptions[7] = {};
    QLabel *m_deviceValues[7] = {};
};
