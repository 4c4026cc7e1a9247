#pragma once

// The reference table of the seven chakras (index 0 is chakra 1): names, colours, body
// projection and descriptive texts, all translated when loadItems() runs, and the builders of
// the HTML texts that charts, result windows and reports show. Rebuilt on every language change
// and after sign-in; a rebuild replaces every entry, so callers keep no entry across it.
//
// An entry is a value (a gadget: its fields are readable by property name, each with a constant
// translated caption "<name>Description"); the list changes only as a whole (chakrasChanged).
// GUI thread only.

#include "singleton.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

struct ChakraInfo
{
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString nameCenter MEMBER nameCenter)
    Q_PROPERTY(QString colorName MEMBER colorName)
    Q_PROPERTY(QString projection MEMBER projection)
    Q_PROPERTY(QString keyWords MEMBER keyWords)
    Q_PROPERTY(QString element MEMBER element)
    Q_PROPERTY(QString energy MEMBER energy)
    Q_PROPERTY(QString feelings MEMBER feelings)
    Q_PROPERTY(QString feelingsOrgan MEMBER feelingsOrgan)
    Q_PROPERTY(QString psychologicalAspects MEMBER psychologicalAspects)
    Q_PROPERTY(QString physicalAspects MEMBER physicalAspects)
    Q_PROPERTY(QString physicalAspectsCenter MEMBER physicalAspectsCenter)
    Q_PROPERTY(QString functional MEMBER functional)
    Q_PROPERTY(QString effect MEMBER effect)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor altColor MEMBER altColor)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(double align MEMBER align)

public:
    // The translated caption of a field ("name" -> "Name of chakra"); empty for unknown fields.
    static QString description(const QString &field);

    int number = 0;
    QString name;
    QString nameCenter;
    QString colorName;
    QString projection;
    QString keyWords;
    QString element;
    QString energy;
    QString feelings;
    QString feelingsOrgan;
    QString psychologicalAspects;
    QString physicalAspects;
    QString physicalAspectsCenter;
    QString functional;
    QString effect;
    QColor color;
    QColor altColor;
    double value = 0;
    double align = 0;
};

class ChakraInformation : public Singleton<ChakraInformation>
{
    Q_OBJECT

public:
    explicit ChakraInformation(QObject *parent = nullptr);

    Q_INVOKABLE void loadItems();
    const QVector<ChakraInfo> &items() const { return m_items; }
    int count() const { return m_items.size(); }

    Q_INVOKABLE QString getChakrasDescription(bool centers) const;
    Q_INVOKABLE QString getChakraDescriptionStr(int index, double value, double align, bool centers) const;
    Q_INVOKABLE QString getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                          bool centers) const;

    // The picture suffix for a device pixel ratio: "@2x" above 1.5, "@15x" above 1, else none.
    static QString pictureSuffix(qreal devicePixelRatio);

signals:
    void chakrasChanged();

private:
    QVector<ChakraInfo> m_items;
};
