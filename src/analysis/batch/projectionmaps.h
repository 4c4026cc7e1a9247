#pragma once

// The three built-in projection maps (right side, front, left side view) of the energy-field pictures.
// They are made by tools/projmapgen from the body silhouette, the energy-field sector tables and the
// finger sector tables, and stored as lossless RGB PNG resources (one pixel = the three map bytes).
// builtIn() decodes them once per process; the object is read-only afterwards and safe to share.

#include <QString>
#include <vector>

class QImage;

class ProjectionMaps
{
public:
    static const ProjectionMaps &builtIn();

    bool isValid() const { return m_valid; }
    // Three pointers to kProjectionMapSize bytes each, in the order right, front, left.
    const unsigned char *const *maps() const { return m_pointers; }
    // Writes the raw map files; "%s" in pathTemplate becomes "r", "f" and "l".
    bool writeFiles(const QString &pathTemplate) const;

    // Map bytes of an RGB picture of the canvas size; empty for any other picture.
    static std::vector<unsigned char> fromImage(const QImage &image);

private:
    ProjectionMaps();

    std::vector<unsigned char> m_data[3];
    const unsigned char *m_pointers[3] = { nullptr, nullptr, nullptr };
    bool m_valid = false;
};
