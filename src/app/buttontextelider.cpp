#include "buttontextelider.h"

#include "outsidetext.h"

#include <QEvent>
#include <QHelpEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QToolTip>

namespace {

// A pointer to the protected member taken through a derived class is a pointer to the base's
// member: it fills the option of any tool button exactly as the button's own painting does.
class ToolButtonOption : public QToolButton
{
public:
    static void fill(const QToolButton *button, QStyleOptionToolButton *option)
    {
        (button->*(&ToolButtonOption::initStyleOption))(option);
    }
};

// The width the whole text takes in the button's size hint.
int wholeTextWidth(const QToolButton *button)
{
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
}

bool showsText(const QToolButton *button)
{
    // A button without icon shows its text whatever its style says.
    return !button->text().isEmpty()
        && (button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull());
}

const char *const kEliderName = "ButtonTextElider";

} // namespace

ButtonTextElider::ButtonTextElider(QToolButton *button)
    : QObject(button)
    , m_button(button)
    , m_ownMinimumWidth(button->minimumWidth())
{
    setObjectName(QString::fromLatin1(kEliderName));
}

void ButtonTextElider::install(QToolButton *button)
{
    if (!button || isInstalled(button))
        return;
    auto *elider = new ButtonTextElider(button);
    button->installEventFilter(elider);
    elider->updateMinimumWidth();
}

bool ButtonTextElider::isInstalled(const QToolButton *button)
{
    return button
        && button->findChild<ButtonTextElider *>(QString::fromLatin1(kEliderName),
                                                 Qt::FindDirectChildrenOnly);
}

QString ButtonTextElider::shownText(const QToolButton *button)
{
    const QString text = button->text();
    if (!showsText(button))
        return text;
    const int missing = button->sizeHint().width() - button->width();
    if (missing <= 0)
        return text;
    return button->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, wholeTextWidth(button) - missing),
                                            Qt::TextShowMnemonic);
}

void ButtonTextElider::updateMinimumWidth()
{
    // A few letters and the ellipsis beside the button's icon and padding; a shorter text keeps
    // the button's own width as its least.
    m_button->ensurePolished();
    if (!showsText(m_button)) {
        m_button->setMinimumWidth(m_ownMinimumWidth);
        return;
    }
    const int hint = m_button->sizeHint().width();
    const int least = hint - wholeTextWidth(m_button)
        + m_button->fontMetrics().horizontalAdvance(QStringLiteral("MMM") + QChar(0x2026));
    m_button->setMinimumWidth(least < hint ? qMax(least, m_ownMinimumWidth) : m_ownMinimumWidth);
}

bool ButtonTextElider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_button)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        const QString shown = shownText(m_button);
        if (shown == m_button->text())
            break;
        QStylePainter painter(m_button);
        QStyleOptionToolButton option;
        ToolButtonOption::fill(m_button, &option);
        option.text = shown;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        return true;
    }
    case QEvent::ToolTip:
        // A button of its own tool tip keeps it; otherwise a cut text is shown whole.
        if (m_button->toolTip().isEmpty() && shownText(m_button) != m_button->text()) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               plainForAutoText(m_button->text()), m_button);
            return true;
        }
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
        updateMinimumWidth();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
