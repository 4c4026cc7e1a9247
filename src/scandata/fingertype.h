#pragma once

// The ten fingers by number, as stored in scan files and offline data strings: right thumb to
// right little finger, then the left hand, thumb first. A QObject class only to register the
// enumeration with the meta-object system; it is never instantiated.

#include <QObject>
#include <QString>

class FingerType : public QObject
{
    Q_OBJECT
public:
    enum Type : int
    {
        FINGER_1R = 0,
        FINGER_2R = 1,
        FINGER_3R = 2,
        FINGER_4R = 3,
        FINGER_5R = 4,
        FINGER_1L = 5,
        FINGER_2L = 6,
        FINGER_3L = 7,
        FINGER_4L = 8,
        FINGER_5L = 9,
    };
    Q_ENUM(Type)

    // Translated short name ("Right thumb" ... "Left little"); null for any other number.
    static QString name(Type type);
    // Translated long name ("Right thumb finger" ... "Left little finger"); null for any other number.
    static QString longName(Type type);
};
