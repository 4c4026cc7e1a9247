/*
 * Turns a finger number into a translated caption, short or long, by using the enum value as an
 * index into a fixed table.
 */
#include "fingertype.h"

#include <QCoreApplication>

QString FingerType::name(Type type)
{
    // Entries must stay in enum order because the number is the index: FINGER_1L = 5 picks "Left
    // thumb". The macro only marks the texts for translation; the lookup itself runs on each call
    // and so follows the current language.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("FingerType", "Right thumb"),  QT_TRANSLATE_NOOP("FingerType", "Right fore"),
        QT_TRANSLATE_NOOP("FingerType", "Right middle"), QT_TRANSLATE_NOOP("FingerType", "Right ring"),
        QT_TRANSLATE_NOOP("FingerType", "Right little"), QT_TRANSLATE_NOOP("FingerType", "Left thumb"),
        QT_TRANSLATE_NOOP("FingerType", "Left fore"),    QT_TRANSLATE_NOOP("FingerType", "Left middle"),
        QT_TRANSLATE_NOOP("FingerType", "Left ring"),    QT_TRANSLATE_NOOP("FingerType", "Left little"),
    };
    const int index = static_cast<int>(type);
    // A Type can carry a number outside its enumerators; 10 is the table length and must change
    // with it.
    if (index < 0 || index >= 10)
        return QString();
    return QCoreApplication::translate("FingerType", names[index]);
}

QString FingerType::longName(Type type)
{
    // Needs the same order and length as the table in name().
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("FingerType", "Right thumb finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right fore finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right middle finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right ring finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right little finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left thumb finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left fore finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left middle finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left ring finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left little finger"),
    };
    const int index = static_cast<int>(type);
    if (index < 0 || index >= 10)
        return QString();
    return QCoreApplication::translate("FingerType", names[index]);
}
