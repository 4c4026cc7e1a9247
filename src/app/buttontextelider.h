#pragma once

// Keeps the text of a tool button readable when its layout gives the button less room than the
// text needs (a long translation in a small window): the text is cut at its end with "…" and the
// button's tool tip shows the whole text, where a squeezed button would otherwise show the middle
// of its text, cut at both ends. The button also asks for no more room than a few letters of its
// text, so that its row shrinks it before the window has to squeeze everything.

#include <QObject>

class QToolButton;

class ButtonTextElider : public QObject
{
    Q_OBJECT

public:
    // Watches the button from now on (the watcher is a child of the button).
    static void install(QToolButton *button);
    static bool isInstalled(const QToolButton *button);
    // The text the button draws at its present width: its whole text, or the text cut at its end
    // with "…".
    static QString shownText(const QToolButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ButtonTextElider(QToolButton *button);
    void updateMinimumWidth();

    QToolButton *m_button = nullptr;
    // The least width the button was given before (by its form), kept as the least.
    int m_ownMinimumWidth = 0;
};
