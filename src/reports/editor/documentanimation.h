#pragma once

// Plays an animated picture file inside a text view: every new frame replaces the image resource
// of the view's document under the name the HTML uses, and the view is repainted. The movie starts
// at once and loops as the file says. Owned by (and stops with) the view. GUI thread only.

#include <QObject>
#include <QUrl>

class QMovie;
class QTextEdit;

class DocumentAnimation : public QObject
{
    Q_OBJECT

public:
    DocumentAnimation(QTextEdit *view, const QUrl &name, const QString &fileName);

    QUrl name() const { return m_name; }
    QMovie *movie() const { return m_movie; }
    // The frame shown now (null when the file could not be read).
    QImage currentFrame() const;

private:
    void showFrame();

    QTextEdit *m_view;
    QUrl m_name;
    QMovie *m_movie;
};
