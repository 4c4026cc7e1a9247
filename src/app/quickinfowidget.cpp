/*
 * Shows HTML in a read-only text view that fills the widget. setContent() picks the window type
 * and sets the text at once, then leaves measuring and placing to two timers, because the text
 * height depends on the laid-out width. Clicking the text closes the widget, which also deletes
 * it, so callers must not keep a plain pointer past that.
 */
#include "quickinfowidget.h"

#include "clickeventtextedit.h"
#include "utilsgui.h"

#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

QuickInfoWidget::QuickInfoWidget(QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , m_text(new ClickEventTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Description"));
    resize(650, 51);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    m_text->setReadOnly(true);
    m_text->setUndoRedoEnabled(false);
    m_text->setProperty("class", QStringLiteral("tooltipclass"));
    connect(m_text, &ClickEventTextEdit::clicked, this, &QWidget::close);
}

void QuickInfoWidget::setContent(const QString &html, bool asWindow)
{
    if (asWindow) {
        // Changing window flags hides a visible widget, so show() has to come after setContent().
        setWindowFlags(Qt::Tool);
        m_text->setStyleSheet(QStringLiteral("border: 0;"));
    } else {
        setWindowFlags(Qt::Popup);
    }
    m_text->setHtml(html);

    // The context is a child of this widget, so deleting the widget also cancels the callback and
    // its captured pointer is not used afterwards.
    QTimer::singleShot(1, m_text, [this, asWindow]() {
        m_text->document()->setTextWidth(m_text->viewport()->width());
        const int height = int(m_text->contentsMargins().top() + m_text->document()->size().height()
                               + m_text->contentsMargins().bottom());
        if (asWindow) {
            // A tool window is capped at the screen's usable height; a pop-up gets the full text
            // height.
            if (QScreen *screen = getActiveScreen(this))
                setFixedHeight(qMin(height, screen->availableGeometry().height()));
        } else {
            m_text->setFixedHeight(height);
        }
    });
    // The parent is the timer's context, so the widget itself may be gone (closed) by then.
    QObject *context = parent() ? parent() : static_cast<QObject *>(this);
    QPointer<QuickInfoWidget> self(this);
    // Started after the sizing timer, since centring needs the height set there.
    QTimer::singleShot(1, context, [self, asWindow]() {
        if (!self)
            return;
        if (asWindow) {
            centerWindowOnDesktop(self);
        } else if (QWidget *over = self->parentWidget()) {
            // Centres over the parent: a 650 wide widget over a 1000 wide parent starts 175 from
            // its left edge. A pop-up without a parent is not moved.
            self->move(over->mapToGlobal(
                QPoint((over->width() - self->width()) / 2, (over->height() - self->height()) / 2)));
        }
    });
}

void QuickInfoWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawMenuFrame(painter, this);
}
