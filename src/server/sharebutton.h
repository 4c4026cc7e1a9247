#pragma once

// A tool button whose menu shares its owner's picture or document: the owner's content function
// fills the title, the Base64 content and its type ("pdf" for a document, empty for a PNG) at
// each share. While the upload runs, an overlay covers the window that holds the button.

#include <QToolButton>

#include <functional>

class ShareButton : public QToolButton
{
    Q_OBJECT

public:
    using ContentFunction = std::function<void(QString &title, QString &content, QString &type)>;

    ShareButton(QWidget *parent, const ContentFunction &contentFunction);

private slots:
    void share();

private:
    ContentFunction m_contentFunction;
};
