#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A text table: one row per line, fields separated by a vertical bar.
//
// Text is 8-bit and taken byte for byte: bytes are mapped to characters as
// Latin-1 on reading and back on writing, so every byte survives a read and a
// write. Field reads are trimmed of characters with codes 0 to 32; field
// writes store the value exactly and keep the other fields of the row as they
// were. Row indexes are 0-based, field numbers 1-based.
class TTxtTable
{
public:
    TTxtTable(); // Create: no rows, the vertical bar as delimiter.

    // Create, then load the rows from the file at path. A failed load is
    // reported through the installed load-error reporter and leaves the table
    // empty; the caller always gets a table.
    // When loaded is given, it tells whether the load succeeded.
    static TTxtTable CreateFromFile(const QString& path, bool* loaded = nullptr);

    // The rows, in file order. Callers use the list directly to append, read
    // and clear whole rows.
    QStringList Rows;

    QChar Delimiter() const { return FDelimiter; }
    qsizetype RowCount() const { return Rows.size(); }

    // Removes row 0 if there is one.
    void DeleteHeader();

    // Field k of row r, trimmed. A field number beyond the last delimiter
    // yields the last field of the row. Throws EListError for a bad row.
    QString GetField(qsizetype row, qsizetype field) const;

    // The same field as a view into the row (valid while the row is).
    QStringView FieldView(qsizetype row, qsizetype field) const;
    // Fields 1 to count of row r, each as GetField gives it, in one pass.
    QStringList GetFields(qsizetype row, qsizetype count) const;

    // Replaces field k of row r by value, untrimmed. Throws EListError (with
    // the row index, or with k - 1 for a field the row does not have) and
    // leaves the row unchanged.
    void SetField(qsizetype row, qsizetype field, const QString& value);

    // Clears fields and fills it with the fields of row r, untrimmed.
    void SplitRow(qsizetype row, QStringList& fields) const;
    // The fields joined with the delimiter between neighbours.
    QString JoinFields(const QStringList& fields) const;

    // Replaces all rows by the lines of the file, or none on failure.
    // Throws EFileError ("Cannot open file <full path>", or a read error).
    void LoadFromFile(const QString& path);
    // Replaces the rows by the lines of text (8-bit, see above).
    void SetText(const QByteArray& text);
    // True when the last load or SetText stopped at a NUL byte, so that the
    // rows do not hold everything the file held.
    bool EndedAtNul() const { return FEndedAtNul; }
    // Every row followed by CR LF, as 8-bit text.
    QByteArray Text() const;
    // Writes Text() to path atomically: on any failure the old file stays
    // whole. Throws EFileError naming the file and the system's reason.
    void SaveToFile(const QString& path) const;

private:
    void CheckRow(qsizetype row) const;

    QChar FDelimiter;
    bool FEndedAtNul = false;
};

// Shows the text of a failed CreateFromFile. The program installs one that
// shows an error box; by default the text goes to the warning log.
using TLoadErrorReporter = std::function<void(const QString& text)>;
void SetLoadErrorReporter(TLoadErrorReporter reporter);
// Shows text through the installed reporter.
void ReportLoadError(const QString& text);

// Helpers shared with the antenna model.
QString TrimControl(QStringView text); // removes codes 0..32 at both ends
QStringView TrimControlView(QStringView text);
QString FileErrorPath(const QString& path); // absolute, native separators
// Reads a whole file; throws EFileError naming it on failure.
QByteArray ReadWholeFile(const QString& path);
// Reads a file the user chose: a regular file only (never a folder, pipe,
// device or socket, and never waiting for one), and at most maxBytes + 1
// bytes of it, so that the caller sees when it is longer. Throws EFileError
// "Cannot open file PATH: REASON" with the system's words for the reason, or
// "Cannot read file PATH: REASON".
QByteArray ReadRegularFile(const QString& path, qint64 maxBytes);
// Writes a whole file atomically; throws EFileError naming it on failure.
void WriteWholeFile(const QString& path, const QByteArray& bytes);
