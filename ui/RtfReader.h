#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads an RTF document into a QTextDocument, replacing its contents.
//
// Understood: the header \rtf1\ansi\ansicpg1252\deff0; the font table
// (\fnil, \froman, \fswiss, \fmodern, \fcharset, alternative names \falt);
// the colour table; \pard, \plain, \par, \line, \tab; \f, \fs (half-points),
// \cf, \b, \i, \ul, \strike; \fi, \li, \ri, \sb, \sa (twips); \ql, \qc, \qr,
// \qj; bulleted paragraphs written as {\pntext ...}{\*\pn\pnlvlblt ...};
// \'hh escapes (Windows-1252), \uN with \ucN fallback characters, \\ \{ \}
// and a few named characters (\bullet, \emdash, quotes, ...). Other control
// words are ignored and the groups of unknown or unshown destinations
// ({\*\...}, \info, \stylesheet, \pict, ...) are skipped. Line breaks and NUL
// characters in the input are ignored, as is anything after the closing brace
// of the document.
//
// Any input is safe: malformed documents give what could be read of them,
// in time growing linearly with the input (a list ends after 1000 items, the
// next item starting another). Input that does not start with "{\rtf" is
// shown as plain text, one byte per character.
void ReadRtf(const QByteArray& rtf, QTextDocument& doc);

// The program's own RTF documents (ui/texts/*.rtf), by file name, e.g.
// "page2_instructions.rtf", in the interface's language when ui/texts/<language>/
// has it. Empty when there is no such document.
QByteArray ProgramText(const QString& name);
