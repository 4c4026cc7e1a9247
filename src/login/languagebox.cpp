#include "languagebox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QtMath>

#include <cmath>

LanguageBox::LanguageBox(QWidget *parent)
    : QComboBox(parent)
{
    // Any size policy of QComboBox's own that sizes the box by its contents measures every name;
    // sizeHint() sizes it by the current name instead.
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &LanguageBox::fitCurrentName);
    // The first name added to an empty box becomes current without an index signal where the
    // box's signals are blocked while it is filled, and a name may change in place; the model's
    // own signals tell of both. QComboBox reacts to them first (it was connected first), so the
    // current name is already in place here.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &LanguageBox::fitCurrentName);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &LanguageBox::fitCurrentName);
    connect(model(), &QAbstractItemModel::modelReset, this, &LanguageBox::fitCurrentName);
    connect(model(), &QAbstractItemModel::dataChanged, this, &LanguageBox::fitCurrentName);
    fitCurrentName();
}

void LanguageBox::showPopup()
{
    fitListToNames();
    QComboBox::showPopup();
}

void LanguageBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // A style may measure the same font differently.
        m_fitted = false;
        fitCurrentName();
    }
}

void LanguageBox::fitCurrentName()
{
    const QString name = currentText();
    if (m_fitted && name == m_fittedName && font() == m_fittedFont)
        return;
    m_fitted = true;
    m_fittedName = name;
    m_fittedFont = font();
    // The box asks for room for this many of the letter X besides its icon.
    const QFontMetrics metrics = fontMetrics();
    const int width = qMax(metrics.horizontalAdvance(name), metrics.boundingRect(name).width());
    const int letter = qMax(1, metrics.horizontalAdvance(QLatin1Char('X')));
    const int length = qMax(1, (width + letter - 1) / letter);
    if (length != m_contentsLength) {
        m_contentsLength = length;
        updateGeometry();
    }
}

QSize LanguageBox::sizeHint() const
{
    // As QComboBox computes it for AdjustToMinimumContentsLengthWithIcon: the letters and an icon
    // beside them, at least a line of text high, then the style's frame and arrow.
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    QSize size(m_contentsLength * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
               qMax(qMax(qCeil(QFontMetricsF(metrics).height()), 14) + 2, icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

QSize LanguageBox::minimumSizeHint() const
{
    // The same with a contents length: QComboBox asks no less than the length either.
    return sizeHint();
}

void LanguageBox::fitListToNames()
{
    // The list opens about as wide as the box, and its items are drawn as menu items, which elide
    // a name that does not fit, in the desktop's menu font where the box has none of its own; so
    // the list gets the width the style asks for the widest item (flag, check column, name and
    // margins, measured as a menu measures its items) in the larger of the two fonts, with room
    // for a scroll bar on a short screen.
    QAbstractItemView *list = view();
    QStyleOptionMenuItem item;
    item.initFrom(this);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.maxIconWidth = iconSize().width() + 4;
    item.tabWidth = 0;
    item.font = list->font();
    const QFontMetrics metrics(item.font);
    item.fontMetrics = metrics;
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        item.text = itemText(i);
        item.icon = itemIcon(i);
        const QSize text(metrics.horizontalAdvance(item.text), qMax(metrics.height(), iconSize().height()));
        widest = qMax(widest, style()->sizeFromContents(QStyle::CT_MenuItem, &item, text, this).width());
    }
    if (widest > 0)
        list->setMinimumWidth(widest + 2 * list->frameWidth()
                              + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}
