#pragma once

// Helpers that windows, dialogs and list views of every subsystem share: screen placement,
// file dialogs that remember the last folder (through the DialogSeam), PDF printing, badge and
// progress pictures, label measuring, tool-bar and menu tidying, splitter grips and the Yes/No
// question. No state of their own except the remembered folder "fnamedialog/currentpath" and
// the pixmap cache. GUI thread only.

#include <QColor>
#include <QFileInfo>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QToolButton>
#include <QVariant>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLayout;
class QMenu;
class QPainter;
class QScreen;
class QSplitter;
class QTabWidget;
class QTextDocument;
class QToolBar;
class QWidget;

// Screens and window placement
QWidget *getTopParentWindow(QWidget *widget);
QScreen *getActiveScreen(QWidget *widget);
QRect getActiveScreenRect(QWidget *widget);
void centerWindowOnDesktop(QWidget *widget);
bool windowFitDesktop(QWidget *widget, int margin);
QPoint positionWindowFitDesktop(QWidget *widget);
QPoint positionWindowFitDesktop(const QRect &frame, const QRect &area);
QSize getMaxWindowInnerSize(QWidget *widget, int margin);

// File dialogs, PDF and export files
QString getFNameDialog(QWidget *parent, const QString &caption, const QString &fileName,
                       const QString &filter, bool save);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &fileName,
                        const QString &filter);
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &fileName,
                        const QString &filter);
// Asks for the file and prints the document into it; a file that cannot be written is reported to
// the user here, a cancelled dialog does nothing.
void saveToPDF(QWidget *parent, const QString &baseName, QTextDocument *document);

// The export file the user chose: empty path when cancelled; excel for an "xlsx" suffix.
struct OutFileChoice
{
    QString path;
    bool excel = false;
};
OutFileChoice chooseOutFile(QWidget *parent, const QString &defaultName);

// Asks for a CSV or XLSX name, replaces `file` with a new writer of the matching type (no parent)
// and returns its open(). The writer types come from the export subsystem. `path`, when given,
// receives the chosen name (empty when the user cancelled).
template<class CsvWriter, class ExcelWriter, class BaseWriter>
bool openOutFile(std::shared_ptr<BaseWriter> &file, QWidget *parent, const QString &defaultName,
                 QString *path = nullptr)
{
    const OutFileChoice choice = chooseOutFile(parent, defaultName);
    if (path)
        *path = choice.path;
    if (choice.path.isEmpty())
        return false;
    if (choice.excel)
        file = std::make_shared<ExcelWriter>(nullptr);
    else
        file = std::make_shared<CsvWriter>(nullptr);
    return file->open(choice.path);
}

// Icons and pictures
QPixmap RenderCounter(QPixmap &pixmap, int count, bool whiteText, bool small);
void setOnOffIconCounter(QAction *action, const QString &iconPath, const QSize &size, int count,
                         bool whiteText, bool small);
QString downloadIconKey(int size, bool light, int percent);
QPixmap getDownloadIcon(QWidget *widget, int size, int percent, bool light);
QFont setupFontSize(QWidget *widget, int pixelSize);
int getFontPixelSize(const QFont &font, QWidget *widget);
QSize getLabelSize(QLabel *label, int width);
// The label's text as it draws it, at the scale; in `textColor` when given, else the label's own.
QPixmap grabLabel(QLabel *label, int width, double devicePixelRatio, const QColor &textColor = QColor());
// A white picture of size (in device-independent pixels) at the scale, ready to paint on; a null
// pixmap when there are no pixels at that scale (zero, negative or not a number), more than a
// pixmap can count (infinite, or beyond the int range), or no memory for it (a painter on such a
// pixmap is inactive and only warns).
QPixmap blankPicture(const QSize &size, double scale);
void drawMenuFrame(QPainter &painter, QWidget *widget);
void setTextColor(QWidget *widget, const QColor &color);

// Tool bars, menus and actions
QToolButton *getActionButton(QAction *action);
QToolButton *createToolButtonWithAction(QAction *action, QLayout *layout, Qt::ToolButtonStyle style,
                                        QWidget *parent);
QToolButton *addActionToToolBar(QToolBar *toolBar, QAction *action, const QString &classText,
                                Qt::ToolButtonStyle style);
QWidget *addSpacerToToolBar(QToolBar *toolBar, QAction *before, int width);
void correctToolBar(QToolBar *toolBar, bool markFirst);
void removeEmptySeparatorsFromToolbar(QToolBar *toolBar);
void restoreHiddenSeparatorsOnToolbar(QToolBar *toolBar);
void changeToolBarIconsSize(QWidget *widget, bool large);
void changeToolButtonsIconsSize(QWidget *widget, bool large);
void checkOnlyOneMenuAction(QMenu *menu, QAction *action);
bool activateFirstvisibleAction(const QList<QAction *> &actions, bool keepChecked);
QAction *getToolBarAction(QToolBar *toolBar, const QString &key, int &index);
QAction *getToolBarAction(QToolBar *toolBar, int position);
void reorderToolBarActions(QToolBar *toolBar, const QList<QPair<QString, bool>> &order);

// Other widgets
int findIndexForComboData(QComboBox *combo, const QVariant &value);
void clearLayout(QLayout *layout, bool deleteWidgets);
void setRTL(QWidget *widget);
void decorateSplitter(QSplitter *splitter);
void decorateSplitterHandle(QSplitter *splitter, int handleIndex);
void hideTab(QTabWidget *tabs, QWidget *page);
bool askQuestion(QWidget *parent, const QString &title, const QString &text);
