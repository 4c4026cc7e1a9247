#pragma once

// One centred line of text drawn through the current widget style (chart titles).

#include <QFrame>

class SimpleLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit SimpleLabel(QWidget *parent = nullptr);
    ~SimpleLabel() override;

    QString text() const { return m_text; }
    void setText(const QString &text);

    void paintTo(QPainter &painter, const QRect &rect) const;

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
