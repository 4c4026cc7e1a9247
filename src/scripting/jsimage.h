#pragma once

// A picture of a scan as scripts see it. A greyscale picture is held as 8-bit indexed with a grey
// colour table, so setColor/setHSVColor recolour every pixel of one grey level at once. Created
// without a parent and handed to the script engine, which owns it from then on.

#include <QImage>
#include <QObject>

class JSImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    explicit JSImage(QObject *window, QObject *parent = nullptr);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    Q_INVOKABLE quint32 pixel(int x, int y) const;
    Q_INVOKABLE void setColor(int index, int r, int g, int b);
    Q_INVOKABLE void setHSVColor(int index, int h, int s, int v);
    Q_INVOKABLE void show();

    QImage image() const { return m_image; }
    void load(const QString &text);

private:
    QImage m_image;
    QObject *m_window = nullptr;
};
