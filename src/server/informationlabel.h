#pragma once

// A label for short status messages; its style picks the colours (Error is red on pale red).

#include <QLabel>

class InformationLabel : public QLabel
{
    Q_OBJECT

public:
    enum Style
    {
        Info = 0,
        Success = 1,
        Error = 2
    };
    Q_ENUM(Style)

    explicit InformationLabel(QWidget *parent = nullptr);

    Style style() const { return m_style; }
    void setStyle(Style style);

private:
    Style m_style = Info;
};
