/*
 * Drives the animation from the movie's frame signal, with no timer of its own. A file that cannot
 * be played is logged and the object stays.
 */
#include "documentanimation.h"

#include "debuglogger.h"

#include <QImage>
#include <QMovie>
#include <QTextDocument>
#include <QTextEdit>

DocumentAnimation::DocumentAnimation(QTextEdit *view, const QUrl &name, const QString &fileName)
    : QObject(view)
    , m_view(view)
    , m_name(name)
    , m_movie(new QMovie(fileName, QByteArray(), this))
{
    if (!m_movie->isValid())
        DebugLogger::instance()->write(
            QStringLiteral("Cannot play the animation %1: %2").arg(fileName, m_movie->lastErrorString()));
    // Connected before start() so that the first frame is shown too.
    connect(m_movie, &QMovie::frameChanged, this, &DocumentAnimation::showFrame);
    m_movie->start();
}

QImage DocumentAnimation::currentFrame() const
{
    return m_movie->currentImage();
}

void DocumentAnimation::showFrame()
{
    m_view->document()->addResource(QTextDocument::ImageResource, m_name, m_movie->currentImage());
    // Replacing a resource does not repaint the view by itself.
    m_view->viewport()->update();
}
