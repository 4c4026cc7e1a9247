#pragma once

// Where Qt puts the characters of a text when it lays it out on one unbroken line, as painters and
// labels do: x() is the x of the cursor before a character. In a right-to-left paragraph the
// positions tell whether a left-to-right run (a value with its unit, a date, a Latin name) kept its
// own order.

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

class OneLineLayout
{
public:
    OneLineLayout(const QString &text, Qt::LayoutDirection direction,
                  const QFont &font = QFont(QStringLiteral("DejaVu Sans"), 10))
        : m_layout(text, font)
    {
        QTextOption option;
        option.setTextDirection(direction);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_line.setLineWidth(100000);
        m_layout.endLayout();
    }
    OneLineLayout(const OneLineLayout &) = delete;
    OneLineLayout &operator=(const OneLineLayout &) = delete;

    qreal x(int index) const { return m_line.cursorToX(index); }

private:
    QTextLayout m_layout;
    QTextLine m_line;
};
