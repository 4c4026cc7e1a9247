#pragma once

// A pop-up (or small tool window) showing an HTML description sized to its content; it closes
// when clicked or when it loses focus, and deletes itself when closed.

#include <QWidget>

class ClickEventTextEdit;

class QuickInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QuickInfoWidget(QWidget *parent = nullptr);

    // Shows the HTML, then sizes and places the widget (over the next event-loop turns);
    // the caller shows it.
    void setContent(const QString &html, bool asWindow);
    ClickEventTextEdit *textView() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClickEventTextEdit *m_text;
};
