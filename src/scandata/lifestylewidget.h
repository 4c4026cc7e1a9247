#pragma once

// The least of the lifestyle picture that the sphere dialog needs: the six sphere items filled
// from a scan's lifestyle results and the sphere pictures. The full chart (layout, painting,
// hover and click handling) belongs to the result charts and replaces this class there.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

class LifestyleParams;

struct LifeStyleItem
{
    int pictureNumber = 0;
    QString title;
    double value = 0;
    int status = 0;
    QColor color;
};

class LifeStyleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LifeStyleWidget(QWidget *parent = nullptr);

    void load(const LifestyleParams *params);
    LifeStyleItem item(int index) const;
    int count() const { return m_items.size(); }

    static QPixmap getSpherePixmap(int pictureNumber, const QSize &size, double devicePixelRatio, bool dark,
                                   bool hover);

signals:
    void clicked(int index);

private:
    QVector<LifeStyleItem> m_items;
};
