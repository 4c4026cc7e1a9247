#pragma once

// A semi-transparent layer over its parent with an optional centred icon and text. It follows
// the parent's size, stays above widgets added to the parent later, and lets mouse presses through
// unless setMouseEvents(true). Always created with a parent.

#include <QColor>
#include <QIcon>
#include <QWidget>

class OverlayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(int alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

public:
    explicit OverlayWidget(QWidget *parent);

    QSize iconSize() const { return m_iconSize; }
    QColor bgColor() const { return m_bgColor; }
    int alpha() const { return m_alpha; }
    QString text() const { return m_text; }
    QColor textColor() const { return m_textColor; }
    QIcon icon() const { return m_icon; }

    void setIconSize(const QSize &size);
    void setBgColor(const QColor &color);
    void setAlpha(int alpha);
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    void setIcon(const QIcon &icon);
    void setMouseEvents(bool on);
    void newParent();

    void setVisible(bool visible) override;

signals:
    void iconSizeChanged();
    void bgColorChanged();
    void alphaChanged();
    void textChanged();
    void textColorChanged();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QSize m_iconSize { 64, 64 };
    QColor m_bgColor { Qt::black };
    int m_alpha = 96;
    QString m_text;
    QColor m_textColor { Qt::white };
    QIcon m_icon;
};
