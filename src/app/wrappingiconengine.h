#pragma once

// An icon that shows another icon's pictures, each passed through the subclass's pixmap() on its
// way: it is drawn through pixmap() at the painter's pixel ratio, and measured, named and null as
// the icon it wraps.

#include <QIcon>
#include <QIconEngine>

class WrappingIconEngine : public QIconEngine
{
public:
    explicit WrappingIconEngine(const QIcon &icon);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    void virtual_hook(int id, void *data) override;

protected:
    const QIcon &wrappedIcon() const { return m_icon; }

private:
    QIcon m_icon;
};
