/*
 * Declares a passive record and the table that fills and owns it. ChakraInfo only stores values
 * and reports changes; ChakraInformation creates the records, hands them to C++ through items()
 * and to QML through chakras(), and reads them back when it builds a text. The text builders take
 * an index from 0, while the records carry a number from 1, so index 0 goes with number 1. The
 * energy and alignment figures belong to the caller and pass through the builders without being
 * stored.
 */
#pragma once

// The reference table of the seven chakras (index 0 is chakra 1): names, colours, body
// projection and descriptive texts, all translated when loadItems() runs, and the builders of
// the HTML texts that charts, result windows and reports show. Rebuilt on every language change
// and after sign-in; a rebuild deletes every entry object and makes new ones, so callers keep no
// ChakraInfo pointer across it.
//
// GUI thread only.

#include "singleton.h"

#include <QColor>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVector>

// One chakra of the table. Every field is a notifying property whose setter emits only on a
// change, with a constant translated caption "<name>Description" beside it. value and align stay
// 0 in the table: the text builders take the figures as arguments.
class ChakraInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameCenter READ nameCenter WRITE setNameCenter NOTIFY nameCenterChanged)
    Q_PROPERTY(QString colorName READ colorName WRITE setColorName NOTIFY colorNameChanged)
    Q_PROPERTY(QString projection READ projection WRITE setProjection NOTIFY projectionChanged)
    Q_PROPERTY(QString keyWords READ keyWords WRITE setKeyWords NOTIFY keyWordsChanged)
    Q_PROPERTY(QString element READ element WRITE setElement NOTIFY elementChanged)
    Q_PROPERTY(QString energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString feelings READ feelings WRITE setFeelings NOTIFY feelingsChanged)
    Q_PROPERTY(QString feelingsOrgan READ feelingsOrgan WRITE setFeelingsOrgan NOTIFY feelingsOrganChanged)
    Q_PROPERTY(QString psychologicalAspects READ psychologicalAspects WRITE setPsychologicalAspects NOTIFY
                   psychologicalAspectsChanged)
    Q_PROPERTY(
        QString physicalAspects READ physicalAspects WRITE setPhysicalAspects NOTIFY physicalAspectsChanged)
    Q_PROPERTY(QString physicalAspectsCenter READ physicalAspectsCenter WRITE setPhysicalAspectsCenter NOTIFY
                   physicalAspectsCenterChanged)
    Q_PROPERTY(QString functional READ functional WRITE setFunctional NOTIFY functionalChanged)
    Q_PROPERTY(QString effect READ effect WRITE setEffect NOTIFY effectChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor altColor READ altColor WRITE setAltColor NOTIFY altColorChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(QString numberDescription READ numberDescription CONSTANT)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString nameCenterDescription READ nameCenterDescription CONSTANT)
    Q_PROPERTY(QString colorNameDescription READ colorNameDescription CONSTANT)
    Q_PROPERTY(QString projectionDescription READ projectionDescription CONSTANT)
    Q_PROPERTY(QString keyWordsDescription READ keyWordsDescription CONSTANT)
    Q_PROPERTY(QString elementDescription READ elementDescription CONSTANT)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(QString feelingsDescription READ feelingsDescription CONSTANT)
    Q_PROPERTY(QString feelingsOrganDescription READ feelingsOrganDescription CONSTANT)
    Q_PROPERTY(QString psychologicalAspectsDescription READ psychologicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspectsDescription READ physicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspectsCenterDescription READ physicalAspectsCenterDescription CONSTANT)
    Q_PROPERTY(QString functionalDescription READ functionalDescription CONSTANT)
    Q_PROPERTY(QString effectDescription READ effectDescription CONSTANT)
    Q_PROPERTY(QString colorDescription READ colorDescription CONSTANT)
    Q_PROPERTY(QString altColorDescription READ altColorDescription CONSTANT)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    // Makes a blank entry: number 0, empty texts and invalid colours, until the setters have run.
    explicit ChakraInfo(QObject *parent = nullptr);

    // Counts from 1, so it must be reduced by 1 before it is passed to a builder as an index.
    int number() const { return m_number; }
    QString name() const { return m_name; }
    // Heading of the same entry in the view by nervous system centres, for example "Nervous system
    // center 1".
    QString nameCenter() const { return m_nameCenter; }
    QString colorName() const { return m_colorName; }
    QString projection() const { return m_projection; }
    QString keyWords() const { return m_keyWords; }
    QString element() const { return m_element; }
    QString energy() const { return m_energy; }
    // Filled for chakras 6 and 7 only and empty for the others, which use feelingsOrgan instead.
    QString feelings() const { return m_feelings; }
    // Filled for chakras 1 to 5 and empty for 6 and 7. A reader that wants the feeling of any
    // chakra has to look at both properties.
    QString feelingsOrgan() const { return m_feelingsOrgan; }
    QString psychologicalAspects() const { return m_psychologicalAspects; }
    QString physicalAspects() const { return m_physicalAspects; }
    // Separate organ list for the centres view. It can differ from physicalAspects(): for chakra 1
    // it begins with the reproductive systems, the other with the adrenal gland.
    QString physicalAspectsCenter() const { return m_physicalAspectsCenter; }
    QString functional() const { return m_functional; }
    QString effect() const { return m_effect; }
    QColor color() const { return m_color; }
    QColor altColor() const { return m_altColor; }
    double value() const { return m_value; }
    double align() const { return m_align; }

    // The setters are generated by one macro in the source file; a new property needs a line there
    // besides its declaration, getter, field and signal here. What they change in a table entry
    // lasts only until the next loadItems(), which starts from the source rows again.
    void setNumber(int value);
    void setName(const QString &value);
    void setNameCenter(const QString &value);
    void setColorName(const QString &value);
    void setProjection(const QString &value);
    void setKeyWords(const QString &value);
    void setElement(const QString &value);
    void setEnergy(const QString &value);
    void setFeelings(const QString &value);
    void setFeelingsOrgan(const QString &value);
    void setPsychologicalAspects(const QString &value);
    void setPhysicalAspects(const QString &value);
    void setPhysicalAspectsCenter(const QString &value);
    void setFunctional(const QString &value);
    void setEffect(const QString &value);
    void setColor(const QColor &value);
    void setAltColor(const QColor &value);
    void setValue(double value);
    void setAlign(double value);

    // The captions are translated at each call, but their properties are CONSTANT, so QML gets no
    // signal when the language changes. A rebuild replaces the entries, and bindings that move to
    // the new objects read the captions afresh. The text builders look up the same wordings in
    // this class's context, so a caption reworded here must be reworded there too.
    QString numberDescription() const { return tr("Number of chakra"); }
    QString nameDescription() const { return tr("Name of chakra"); }
    QString nameCenterDescription() const { return tr("Name of center"); }
    QString colorNameDescription() const { return tr("Color"); }
    QString projectionDescription() const { return tr("Projection onto physical level"); }
    QString keyWordsDescription() const { return tr("Key words"); }
    QString elementDescription() const { return tr("Element"); }
    QString energyDescription() const { return tr("Energy"); }
    QString feelingsDescription() const { return tr("Controlled feeling"); }
    // Same wording as for feelings, since an entry fills just one of the two.
    QString feelingsOrganDescription() const { return tr("Controlled feeling"); }
    QString psychologicalAspectsDescription() const { return tr("Psychological aspects"); }
    QString physicalAspectsDescription() const { return tr("Physical aspects"); }
    // Shares its caption with physicalAspects; a view that shows both needs its own way to tell
    // them apart.
    QString physicalAspectsCenterDescription() const { return tr("Physical aspects"); }
    QString functionalDescription() const { return tr("Functional manifestations"); }
    QString effectDescription() const { return tr("An effect from working with chakra"); }
    QString colorDescription() const { return tr("Color"); }
    QString altColorDescription() const { return tr("Alternative color"); }
    // Same caption as energyDescription(), though value is a number and energy is a descriptive
    // text.
    QString valueDescription() const { return tr("Energy"); }
    QString alignDescription() const { return tr("Alignment"); }

signals:
    // Each signal is the NOTIFY signal of the property it is named after and carries no value; a
    // listener reads the getter.
    void numberChanged();
    void nameChanged();
    void nameCenterChanged();
    void colorNameChanged();
    void projectionChanged();
    void keyWordsChanged();
    void elementChanged();
    void energyChanged();
    void feelingsChanged();
    void feelingsOrganChanged();
    void psychologicalAspectsChanged();
    void physicalAspectsChanged();
    void physicalAspectsCenterChanged();
    void functionalChanged();
    void effectChanged();
    void colorChanged();
    void altColorChanged();
    void valueChanged();
    void alignChanged();

private:
    // 0 marks an entry not yet filled; loadItems() assigns 1 to 7.
    int m_number = 0;
    QString m_name;
    QString m_nameCenter;
    QString m_colorName;
    QString m_projection;
    QString m_keyWords;
    QString m_element;
    QString m_energy;
    QString m_feelings;
    QString m_feelingsOrgan;
    QString m_psychologicalAspects;
    QString m_physicalAspects;
    QString m_physicalAspectsCenter;
    QString m_functional;
    QString m_effect;
    // A default QColor is invalid, and both colours stay so until loadItems() sets them.
    QColor m_color;
    QColor m_altColor;
    double m_value = 0;
    double m_align = 0;
};

// The seven entries are children of the table, made by loadItems() in chakra order.
class ChakraInformation : public Singleton<ChakraInformation>
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ChakraInfo> chakras READ chakras NOTIFY chakrasChanged)

public:
    // Fills the table before it returns, so no separate call to loadItems() is needed for the
    // first use.
    explicit ChakraInformation(QObject *parent = nullptr);

    // Deletes the entries and makes the seven of the table anew, in the current language.
    Q_INVOKABLE void loadItems();
    // Returns the table's own vector and not a copy. A loop over it must not trigger loadItems(),
    // which clears the vector and deletes the objects being visited.
    const QVector<ChakraInfo *> &items() const { return m_items; }
    // Stays at 7 between rebuilds, since loadItems() empties and refills the vector within one
    // call.
    int count() const { return m_items.size(); }
    // The returned list refers back to this object and reads the current entries at each access,
    // so it must not outlive the table.
    QQmlListProperty<ChakraInfo> chakras();

    // General text on all chakras as HTML; centers selects the list of nervous system centres
    // instead of the chakra meanings.
    Q_INVOKABLE QString getChakrasDescription(bool centers) const;
    // Full HTML text for one chakra. The index counts from 0, and one outside the table gives an
    // empty string; value prints with one decimal, align as a whole percentage.
    Q_INVOKABLE QString getChakraDescriptionStr(int index, double value, double align, bool centers) const;
    // Compact HTML table for one chakra, with the same arguments and the same empty result for a
    // bad index. The picture appears only without centers.
    Q_INVOKABLE QString getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                          bool centers) const;

    // The picture suffix for a device pixel ratio: "@2x" above 1.5, "@15x" above 1, else none.
    static QString pictureSuffix(qreal devicePixelRatio);

signals:
    // Sent once per rebuild, after all seven entries are in place. The first one is sent from
    // within the constructor, so code that connects later must also read the list once itself.
    void chakrasChanged();

private:
    // Kept in chakra order, with the entry at index i carrying number i + 1. The vector holds
    // plain pointers; the entries are freed by loadItems() or, as children, together with the
    // table.
    QVector<ChakraInfo *> m_items;
};
