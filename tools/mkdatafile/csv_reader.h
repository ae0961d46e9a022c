#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace mkdatafile {

struct CsvRow {
    int line = 0;         // line number of the row's start, for messages
    QVariantList values;  // QVariant() for an empty unquoted field
};

struct CsvTable {
    QStringList header;
    QList<CsvRow> rows;
};

// Parses CSV text (see main.cpp for the rules). Throws platform::VbError naming source and line
// for an unterminated quote or a row whose field count differs from the header's.
CsvTable ParseCsv(const QString& text, const QString& source);

}  // namespace mkdatafile
