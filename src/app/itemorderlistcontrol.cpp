#include "itemorderlistcontrol.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>

ItemOrderListControl::ItemOrderListControl(const QString &text, const QIcon &icon, const QString &key,
                                           bool checked, QWidget *parent)
    : QWidget(parent)
    , m_key(key)
    , m_checkBox(new QCheckBox(text, this))
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_checkBox->setIcon(icon);
    m_checkBox->setChecked(checked);
    m_checkBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_up->setIcon(QIcon(QStringLiteral(":/images/icons/arrow-up.svg")));
    m_up->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_down->setIcon(QIcon(QStringLiteral(":/images/icons/arrow-down.svg")));
    m_down->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The first row has no up button and the last no down button: their places stay empty, so
    // that every up button stands above the others and every down button likewise.
    for (QToolButton *button : { m_up, m_down }) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_checkBox);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_checkBox, &QCheckBox::clicked, this, &ItemOrderListControl::clicked);
    connect(m_up, &QToolButton::clicked, this, [this] { emit moved(m_row, m_row - 1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit moved(m_row, m_row + 1); });
}

ItemOrderListControl::~ItemOrderListControl() = default;
