#pragma once

// What the widget tests share: the pinned DejaVu font and a place to leave pictures to look at.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QString>

namespace widgettest {

inline void pinFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// Writes the picture under the build folder's "pictures" and returns its path.
inline QString savePicture(const QImage &image, const QString &name)
{
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

// A pointer move delivered straight to the widget, shown or not (QTest moves the real cursor).
inline void moveMouse(QWidget *widget, const QPoint &position, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace widgettest
