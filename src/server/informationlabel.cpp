/*
 * Maps a status style to fixed colours; the constructor calls setStyle() so that a new label is
 * coloured at once.
 */
#include "informationlabel.h"

InformationLabel::InformationLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    // Markup in a message is shown as typed, not rendered.
    setTextFormat(Qt::PlainText);
    setStyle(Info);
}

void InformationLabel::setStyle(Style style)
{
    m_style = style;
    switch (style) {
    case Success:
        setStyleSheet(QStringLiteral("color: #00a14b; background: #e8f6ee; padding: 2px 6px;"));
        break;
    case Error:
        setStyleSheet(QStringLiteral("color: #d31145; background: #fbe7ec; padding: 2px 6px;"));
        break;
    case Info:
    default:
        setStyleSheet(QStringLiteral("color: #004693; background: #e6f4fb; padding: 2px 6px;"));
        break;
    }
}
