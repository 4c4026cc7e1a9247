#pragma once

// The top-level window in which a generated report is read, edited, printed, saved as PDF and
// shared. The caller creates it with the settings name of the report's page layout, adds the
// report's pictures, hands over the HTML and a title and shows it; from then on the window lives
// by itself and deletes itself when closed. Its geometry is kept under the settings name
// followed by "/geometry_edit"; the editor's report printer keeps the page layout.

#include <QMainWindow>
#include <QMap>
#include <QUrl>
#include <QVariant>

#include <memory>

class ExtTextEdit;
class PageElement;
class QComboBox;
class QFontComboBox;
class QPrinter;
class QTextCharFormat;
class ShareButton;
class Ui_EditDocumentWindow;

class EditDocumentWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditDocumentWindow(const QString &settingsName, QWidget *parent = nullptr);
    ~EditDocumentWindow() override;

    void loadHtml(const QString &html, const QString &title);
    // Callers add the pictures before loadHtml.
    void addImageResources(const QMap<QUrl, QVariant> &resources);

    // The share button's content: the report as a PDF in the scan cache folder, Base64.
    void getDocumentShareContent(QString &name, QString &data, QString &type);
    // Where the shared PDF is written: the title made a safe file name inside the cache folder.
    QString shareFilePath() const;

    ExtTextEdit *editor() const { return m_editor; }
    QString title() const { return m_title; }
    QWidget *fontColorButton() const { return m_fontColorButton; }
    QWidget *backgroundButton() const { return m_backgroundButton; }
    QFontComboBox *fontCombo() const { return m_fontCombo; }
    QComboBox *sizeCombo() const { return m_sizeCombo; }
    ShareButton *shareButton() const { return m_shareButton; }

    // Copies the report printer itself makes: one when the print system makes the copies.
    static int reportCopies(bool printerMakesCopies, int copyCount);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void cursorPositionChanged();
    void currentCharFormatChanged(const QTextCharFormat &format);
    void clipboardDataChanged();
    void textFamily(const QString &family);
    void textSize(const QString &pointSize);
    void onSingleTimer();
    // Connected by name by the form.
    void on_actionSave_triggered();
    void on_actionPrint_triggered();
    void on_actionPageOptions_triggered();
    void on_actionBold_triggered();
    void on_actionItalic_triggered();
    void on_actionUnderline_triggered();
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionAlign_justify_triggered();
    void on_actionFont_color_triggered();
    void on_actionBackground_triggered();

private:
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    void fontColorChanged(const QColor &color);
    void fontBgColorChanged(const QColor &color);
    static void showColorOnButton(QWidget *button, const QColor &color);
    // Prints every page once into a PDF file; false when the file could not be written.
    bool writePdf(const QString &path);
    void reportUnwritten(const QString &caption, const QString &path);

    std::unique_ptr<Ui_EditDocumentWindow> m_ui;
    QString m_settingsName;
    QWidget *m_fontColorButton = nullptr;
    QWidget *m_backgroundButton = nullptr;
    QFontComboBox *m_fontCombo = nullptr;
    QComboBox *m_sizeCombo = nullptr;
    ShareButton *m_shareButton = nullptr;
    QString m_title;
    ExtTextEdit *m_editor = nullptr;
    PageElement *m_header = nullptr;
    PageElement *m_footer = nullptr;
};
