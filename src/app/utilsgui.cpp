/*
 * Places windows on their screen, runs the file dialogs and paints small pictures such as
 * counters, progress pies and label texts. Placement starts from the native window above a widget,
 * takes that window's screen and works on its available area; a null area means that no screen is
 * known, and each placement helper has its own answer to it. The file dialogs all pass through
 * getFNameDialog, which reads the starting folder from the configuration and stores the chosen one
 * there. Finished progress pies are kept in the application-wide pixmap cache under a key made
 * from their parameters.
 */
#include "utilsgui.h"

#include "appconfig.h"
#include "dialogseam.h"
#include "programcolors.h"
#include "utils.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTextDocument>
#include <QWindow>

#include <climits>

namespace {
const QString folderKey = QStringLiteral("fnamedialog/currentpath");

// Null until the configuration exists and is loaded; getFNameDialog then starts in the home folder
// and remembers nothing. exists() is asked first, so instance() is not called before there is one.
AppConfig *loadedGuiConfig()
{
    if (!AppConfig::exists() || !AppConfig::instance()->isLoaded())
        return nullptr;
    return AppConfig::instance();
}
} // namespace

// Starts with the widget itself and stops at the first one that has a native window handle. A
// window not yet created natively has none, so the result is null and getActiveScreenRect gives a
// null area.
QWidget *getTopParentWindow(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->windowHandle())
            return w;
    }
    return nullptr;
}

QScreen *getActiveScreen(QWidget *widget)
{
    QWidget *top = getTopParentWindow(widget);
    return top ? top->windowHandle()->screen() : nullptr;
}

QRect getActiveScreenRect(QWidget *widget)
{
    QScreen *screen = getActiveScreen(widget);
    return screen ? screen->availableGeometry() : QRect();
}

void centerWindowOnDesktop(QWidget *widget)
{
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull() || !widget)
        return;
    const QRect frame = widget->frameGeometry();
    widget->move(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
}

bool windowFitDesktop(QWidget *widget, int margin)
{
    if (!widget)
        return true;
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return true;
    const QRect frame = widget->frameGeometry();
    // Strictly smaller, so a frame that fills the area exactly does not fit: with an area 1000
    // wide and a margin of 10, a width of 979 fits and 980 does not.
    return frame.width() + 2 * margin < area.width() && frame.height() + 2 * margin < area.height();
}

QPoint positionWindowFitDesktop(const QRect &frame, const QRect &area)
{
    if (area.isNull())
        return QPoint(0, 0);
    int x = frame.left();
    int y = frame.top();
    // QRect::right() is left + width - 1. An 800 wide frame at 1500 ends at 2299, past an area of
    // 0 to 1919, so x becomes 1919 - 800 = 1119 and the frame ends at 1918.
    if (frame.right() >= area.right())
        x = area.right() - frame.width();
    if (frame.bottom() >= area.bottom())
        y = area.bottom() - frame.height();
    // Applied last so that the top left corner wins: a frame larger than the area got a position
    // before its start above, and is brought back to its edge.
    return QPoint(qMax(x, area.left()), qMax(y, area.top()));
}

QPoint positionWindowFitDesktop(QWidget *widget)
{
    if (!widget)
        return QPoint(0, 0);
    return positionWindowFitDesktop(widget->frameGeometry(), getActiveScreenRect(widget));
}

QSize getMaxWindowInnerSize(QWidget *widget, int margin)
{
    if (!widget)
        return QSize();
    const QSize frame = widget->frameGeometry().size();
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return frame + QSize(2 * margin, 2 * margin);
    // What the title bar and borders add around the content. A frame of 816x639 around 800x600
    // adds 16x39; in an area of 1920x1040 with a margin of 10 the content may take 1884x981.
    const QSize decoration = frame - widget->geometry().size();
    return area.size() - decoration - QSize(2 * margin, 2 * margin);
}

QString getFNameDialog(QWidget *parent, const QString &caption, const QString &fileName,
                       const QString &filter, bool save)
{
    AppConfig *config = loadedGuiConfig();
    QString folder = config ? config->stringValue(folderKey) : QString();
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString start = folder + QDir::separator() + fileName;
    const QString chosen = save ? DialogSeam::getSaveFileName(parent, caption, start, filter)
                                : DialogSeam::getOpenFileName(parent, caption, start, filter);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!chosen.isEmpty() && config)
        config->setValue(folderKey, QFileInfo(chosen).path());
    return chosen;
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &fileName,
                        const QString &filter)
{
    return getFNameDialog(parent, caption, fileName, filter, true);
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &fileName,
                        const QString &filter)
{
    return getFNameDialog(parent, caption, fileName, filter, false);
}

OutFileChoice chooseOutFile(QWidget *parent, const QString &defaultName)
{
    const QString filter = QApplication::translate("QApplication", "CSV files (*.csv)") + QStringLiteral(";;")
        + QApplication::translate("QApplication", "Excel files (*.xlsx)");
    OutFileChoice choice;
    choice.path = getSaveFileName(parent, QApplication::translate("QApplication", "Export to CSV"),
                                  defaultName, filter);
    // fileExtension lowers the case, so "Report.XLSX" counts as Excel too; another suffix, or
    // none, means CSV.
    choice.excel = !choice.path.isEmpty() && fileExtension(choice.path) == QLatin1String("xlsx");
    return choice;
}

QPixmap RenderCounter(QPixmap &pixmap, int count, bool whiteText, bool small)
{
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QColor fill = ProgramColors::PRed;
    fill.setAlpha(200);
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(small ? 7 : 9);
    painter.setFont(font);
    const QString text = QString::number(count);
    const QRect bounds = painter.fontMetrics().boundingRect(text);
    const qreal w = bounds.width() + 4;
    const qreal h = bounds.height() + 1;
    // The painter works in device-independent units while pixmap.width() counts device pixels. A
    // pixmap 48 pixels wide at ratio 2 with a badge 9 wide gives 23.5 - 9 = 14.5, at the right
    // edge.
    const qreal x = (pixmap.width() - 1) / qMax<qreal>(1.0, pixmap.devicePixelRatio()) - w;
    const QRectF badge(x, 0, w, h);
    painter.drawRoundedRect(badge, 2, 2, Qt::AbsoluteSize);
    painter.setPen(whiteText ? Qt::white : Qt::black);
    painter.drawText(badge.translated(0, -0.5), Qt::AlignCenter, text);
    // Ended by hand because the return copies the pixmap before the local painter would be
    // destroyed.
    painter.end();
    return pixmap;
}

void setOnOffIconCounter(QAction *action, const QString &iconPath, const QSize &size, int count,
                         bool whiteText, bool small)
{
    if (!action)
        return;
    const QIcon icon(iconPath);
    if (count <= 0) {
        action->setIcon(icon);
        return;
    }
    QPixmap pixmap = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    action->setIcon(QIcon(RenderCounter(pixmap, count, whiteText, small)));
}

QString downloadIconKey(int size, bool light, int percent)
{
    // The percentage is clamped here as well, so callers passing 130 or 100 get the same key.
    return QStringLiteral("__dicon_%1_%2_%3").arg(size).arg(light ? 1 : 0).arg(qBound(0, percent, 100));
}

QPixmap getDownloadIcon(QWidget *widget, int size, int percent, bool light)
{
    percent = qBound(0, percent, 100);
    const QString key = downloadIconKey(size, light, percent);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(qMax(1, int(size * ratio)), qMax(1, int(size * ratio)));
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ProgramColors::PLightGreen);
    const QRectF rect(1, 1, size - 2, size - 2);
    // Qt counts pie angles in sixteenths of a degree: 90 * 16 is twelve o'clock, and a negative
    // span runs clockwise. The degrees are whole numbers: 33 percent gives 118 degrees, a span of
    // -1888.
    painter.drawPie(rect, 90 * 16, -(percent * 360 / 100) * 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(light ? ProgramColors::POffWhite : ProgramColors::PDarkGray);
    painter.drawEllipse(rect);
    QFont font = widget ? widget->font() : QApplication::font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = widget ? widget->logicalDpiY() : 0;
    font.setPointSize(dpi >= 1 ? qMax(1, 504 / dpi) : 7);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter, QString::number(percent));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QFont setupFontSize(QWidget *widget, int pixelSize)
{
    QFont font = widget ? widget->font() : QApplication::font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = widget ? widget->logicalDpiY() : 0;
    // Converts pixels to points, 72 to the inch: 12 pixels at 96 dpi give 9 points. At least 1,
    // because Qt rejects a point size of zero.
    font.setPointSize(qMax(1, dpi > 0 ? pixelSize * 72 / dpi : pixelSize));
    return font;
}

int getFontPixelSize(const QFont &font, QWidget *widget)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const int dpi = widget ? widget->logicalDpiY() : 0;
    if (dpi > 0)
        return font.pointSize() * dpi / 72;
    // Without a widget 96 dpi is assumed, as 96 / 72 is 4 / 3: 9 points give 12 pixels.
    return font.pointSize() * 4 / 3;
}

namespace {
// Shared by getLabelSize and grabLabel, so that a text is measured and drawn with the same
// alignment and wrapping.
int labelFlags(QLabel *label)
{
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}
} // namespace

QSize getLabelSize(QLabel *label, int width)
{
    if (!label)
        return QSize();
    const QRect box = QFontMetrics(label->font())
                          .boundingRect(QRect(0, 0, width, 10000), labelFlags(label), label->text());
    const int margin = label->margin();
    // The given width is a minimum: a text 130 wide with a margin of 2 makes a label of width 100
    // come out 134 wide.
    return QSize(qMax(width, box.width() + 2 * margin), box.height() + 2 * margin);
}

QPixmap grabLabel(QLabel *label, int width, double devicePixelRatio, const QColor &textColor)
{
    if (!label)
        return QPixmap();
    const QSize size = getLabelSize(label, width);
    QPixmap pixmap(qMax(1, qRound(size.width() * devicePixelRatio)),
                   qMax(1, qRound(size.height() * devicePixelRatio)));
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setFont(label->font());
    painter.setPen(textColor.isValid() ? textColor : label->palette().color(QPalette::Text));
    const int margin = label->margin();
    painter.drawText(QRect(QPoint(margin, margin), QPoint(size.width() - 1, size.height() - 1)),
                     labelFlags(label), label->text());
    return pixmap;
}

void drawMenuFrame(QPainter &painter, QWidget *widget)
{
    if (!widget)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(widget->palette().color(QPalette::Light));
    // One less than the size, because a one pixel pen draws the right and bottom lines just beyond
    // the rectangle's width and height.
    painter.drawRect(QRect(0, 0, widget->width() - 1, widget->height() - 1));
    painter.restore();
}

void setTextColor(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // Widget classes draw their text with different roles, so all three are set, for the active,
    // inactive and disabled state alike.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(QPalette::All, role, color);
    widget->setPalette(palette);
}

bool askQuestion(QWidget *parent, const QString &title, const QString &text)
{
    return DialogSeam::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QPixmap blankPicture(const QSize &size, double scale)
{
    const double width = size.width() * scale;
    const double height = size.height() * scale;
    const double limit = INT_MAX - 1.0;
    // The comparisons are negated on purpose: each one is false for a scale that is not a number,
    // so the negation catches it. The check runs on doubles, before qRound would have to fit the
    // result into an int.
    if (!(scale > 0) || !(width < limit) || !(height < limit))
        return QPixmap();
    QPixmap picture(qRound(width), qRound(height));
    if (picture.isNull() || !picture.paintEngine())
        return QPixmap();
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    return picture;
}
