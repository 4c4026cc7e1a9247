#pragma once

// The figures that a finger record (FingerParam) and each of its sectors (FingerSector) both
// carry, written once: X(type, name, setter) in the order of their properties. Each class expands
// the list for its properties, accessors, description declarations and members; the translated
// captions (the "...Description" functions) stay with each class, whose wording differs.

#define LUMETRA_SHARED_FINGER_FIGURES(X)                                                                     \
    X(int, innerNoiseArea, setInnerNoiseArea)                                                                \
    X(double, innerNoiseAreaPercent, setInnerNoiseAreaPercent)                                               \
    X(int, intensity, setIntensity)                                                                          \
    X(double, midIntensity, setMidIntensity)                                                                 \
    X(double, normArea, setNormArea)                                                                         \
    X(double, coeffEntropy, setCoeffEntropy)                                                                 \
    X(double, outerFormCoeff, setOuterFormCoeff)                                                             \
    X(double, innerContourLength, setInnerContourLength)                                                     \
    X(double, outerContourLength, setOuterContourLength)                                                     \
    X(int, outerContourArea, setOuterContourArea)                                                            \
    X(double, innerContourRadius, setInnerContourRadius)                                                     \
    X(double, outerContourRadius, setOuterContourRadius)                                                     \
    X(double, energy, setEnergy)

// A figure's property and its caption's.
#define LUMETRA_FINGER_FIGURE_PROPERTY(Type, name, setter)                                                   \
    Q_PROPERTY(Type name READ name)                                                                          \
    Q_PROPERTY(QString name##Description READ name##Description CONSTANT)

// Getter and setter (the setters do not signal).
#define LUMETRA_FINGER_FIGURE_ACCESSORS(Type, name, setter)                                                  \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void setter(Type value)                                                                                  \
    {                                                                                                        \
        m_##name = value;                                                                                    \
    }

#define LUMETRA_FINGER_FIGURE_DESCRIPTION(Type, name, setter) QString name##Description() const;

#define LUMETRA_FINGER_FIGURE_MEMBER(Type, name, setter) Type m_##name = 0;
