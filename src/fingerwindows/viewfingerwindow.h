#pragma once

// One finger image of a computed scan with what was measured on it: the picture in three
// colourings with its sectors and contours, the brightness spectrum with a readout under the
// mouse, the glow contours over the angle, the table of figures for the whole image and every
// sector, and the capture device's settings. Top-level windows come from showFingerWindow and
// delete themselves when closed; the one-finger and comparison windows embed one as a child and
// fill it with loadParams. Copy, save and print all use the panel's own picture.

#include "fingerpanel.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class FingerParam;
class FingerProperty;
class ImageHistogramWidget;
class IsolinePlot;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QPrinter;
class QTableWidget;
class QToolButton;
class QVariant;
class Ui_ViewFingerWindow;

class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget *parent = nullptr);
    ~ViewFingerWindow() override;

    // Opens a new top-level window for the record (never null: callers without a record open
    // nothing), each time it is called. `sectors` counts from 0; one index chooses that sector,
    // several are highlighted.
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
    void setCaptionTemplate(const QString &text)
    {
        m_captionTemplate = text;
        m_captionTitle.clear();
    }
    // The caption with the finger's name filled in.
    QString caption() const;

    FingerPanel *fingerPanel() const { return m_fingerPanel; }
    ImageHistogramWidget *histogram() const { return m_histogram; }
    IsolinePlot *isolinePlot() const { return m_isolinePlot; }
    const QVector<QStringList> &sectorRows() const { return m_sectorRows; }
    QComboBox *sectorsComboBox() const;
    QTableWidget *infoTable() const;
    QToolButton *showSectorsButton() const;
    QToolButton *showContoursButton() const;
    QAction *actionShowOriginalImage() const;
    QAction *actionShowOldPalette() const;
    QAction *actionShowNewPalette() const;
    QAction *actionMain() const;
    QAction *actionDevice() const;

    // The description of the figures, with the norms table for the ordinary sectors.
    QString descriptionHtml() const;
    void addValuesToInfoTable(const QString &name, const QObject *values);
    void setTableLastRowColValue(const QVariant &value, const FingerProperty *property, int column);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // Paints the printed page on the printer (connected to the print preview).
    void paintRequested(QPrinter *printer);
    void histogramSelected(int index);

    // Connected by name by the form.
    void on_actionMain_triggered();
    void on_actionSpectrum_triggered();
    void on_actionIsoline_triggered();
    void on_actionInformation_triggered();
    void on_actionDevice_triggered();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_ShowSectorsButton_toggled(bool checked);
    void on_ShowContoursButton_toggled(bool checked);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_PrintButton_clicked();
    void on_ViewSectorsComboBox_currentIndexChanged(int index);
    void on_InfoExportToCSVButton_clicked();
    void on_ShowFingerParamsInfopushButton_clicked();

private:
    void fillDevicePage(const FingerParam *param);
    void fitParamsPanel();
    // The form's texts and those made in code in the language now installed; the sector names
    // are the scan's, in the language it was read in.
    void retranslate();

    std::unique_ptr<Ui_ViewFingerWindow> ui;
    FingerPanel *m_fingerPanel = nullptr;
    ImageHistogramWidget *m_histogram = nullptr;
    IsolinePlot *m_isolinePlot = nullptr;
    QVector<QStringList> m_sectorRows;
    QString m_captionTemplate;
    // The scan's name the caption was made from by showFingerWindow; empty for a template given.
    QString m_captionTitle;
    int m_histogramIndex = -1;
    bool m_useStatSectors = false;

    QActionGroup *m_pageGroup = nullptr;
    QActionGroup *m_paletteGroup = nullptr;
    QVector<QLabel *> m_rowLabels; // the twelve value labels, in the order of a row of sectorRows
    QVector<QLabel *> m_spectrumLabels; // maximum, minimum, mean, peak intensity, width
    QVector<QLabel *> m_deviceCaptions; // the seven settings' captions and values, in row order
    QVector<QLabel *> m_deviceValues;
};
