#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Errors are exceptions: an operation that cannot go on raises, and the event
// handler that started it is abandoned. The message is the text the user sees.
class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// "List index out of bounds (%d)"
class EListError : public Exception
{
public:
    explicit EListError(qsizetype index);
};

// "'%s' is not a valid floating point value" / "'%s' is not a valid integer value"
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// "Invalid floating point operation"
class EInvalidOp : public Exception
{
public:
    EInvalidOp();
};

// "Invalid variant type conversion"
class EVariantTypeCastError : public Exception
{
public:
    EVariantTypeCastError();
};

// A file that cannot be opened, read or written; the text names the file.
class EFileError : public Exception
{
public:
    using Exception::Exception;
};

// The text of the program-wide error box: the error's text with a full stop
// appended, unless it is empty or already ends in a character whose code is
// 46 (the full stop) or lower.
QString ErrorBoxText(const QString& message);
