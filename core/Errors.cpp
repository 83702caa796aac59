/*
 * Builds each error's user-facing text through the translator, keeps a UTF-8 copy of it for
 * what(), and shapes the text of the error box.
 */
#include "core/Errors.h"

#include <QCoreApplication>

#include <utility>

Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

EListError::EListError(qsizetype index)
    : Exception(QCoreApplication::translate("Errors", "List index out of bounds (%1)").arg(index))
{
}

EInvalidOp::EInvalidOp()
    : Exception(QCoreApplication::translate("Errors", "Invalid floating point operation"))
{
}

EVariantTypeCastError::EVariantTypeCastError()
    : Exception(QCoreApplication::translate("Errors", "Invalid variant type conversion"))
{
}

QString ErrorBoxText(const QString& message)
{
    // "Cannot open file x" becomes "Cannot open file x."; a text ending in ")", "-", a blank or a
    // full stop is returned unchanged.
    if (message.isEmpty() || message.back().unicode() <= 46)
        return message;
    return message + QLatin1Char('.');
}
