#pragma once

// Reader and writer of the small INI dialect of the analysis files. One object serves one load (construct
// for reading, parse() once, then read) or one write (construct for writing, then append lines in call
// order). Numbers are written and read in the C locale. A file that cannot be opened gives an object that
// writes nothing and reads every default.

#include "csectionlist.h"

#include <QString>
#include <cstdio>

FILE *openfile(const QString &path, const QString &mode);
bool file_exists(const QString &path);

class CFastINI
{
public:
    CFastINI(const QString &path, bool read);
    ~CFastINI();
    CFastINI(const CFastINI &) = delete;
    CFastINI &operator=(const CFastINI &) = delete;

    bool isOpen() const { return m_file != nullptr; }

    // Writing: each call appends one line.
    void beginSection(const char *name) const;
    void write(const char *key, const char *value, bool quoted) const;
    void write(const char *key, int value) const;
    void write(const char *key, double value) const;
    void writeArray(const char *key, const int *values, unsigned long count) const;
    void writeArray(const char *key, const double *values, unsigned long count) const;

    // Reading. parse() returns 0 or the number (from 1) of the first malformed line.
    int parse();
    // Parses text held in memory the same way as a file (used for data that never was a file).
    int parseBuffer(const char *data, std::size_t size);
    int ini_handler(const char *section, const char *key, const char *value);
    const char *readString(const char *section, const char *key, const char *defaultValue,
                           bool unquote) const;
    int readInteger(const char *section, const char *key, int defaultValue) const;
    double readFloat(const char *section, const char *key, double defaultValue) const;
    void readArray(const char *section, const char *key, int *out, unsigned long count) const;
    void readArray(const char *section, const char *key, double *out, unsigned long count) const;

    const CSectionList &sections() const { return *m_sections; }

    // Longest line taken at once; the rest of a longer line is read as the next line.
    static constexpr int LineBufferSize = 10000;
    static constexpr int MaxSectionName = 198;

private:
    // Parses the lines `readLine` puts into the buffer it is handed, until it returns false.
    template<typename ReadLine>
    int parseLines(ReadLine readLine);
    int parseLine(char *line, int lineNumber, char *section);
    const char *findValue(const char *section, const char *key) const;
    void writeLine(const char *key, const char *text, bool quoted) const;

    FILE *m_file = nullptr;
    std::unique_ptr<CSectionList> m_sections;
};
