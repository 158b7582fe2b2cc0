/*
 * Prefixes an error's message with its game number when Game is positive.
 */
#include "util/result.h"

#include <QCoreApplication>

QString ErrorText(const TError& error)
{
    if (error.Game <= 0)
        return error.Message;
    return QCoreApplication::translate("GameFile", "Партия %1: %2").arg(error.Game).arg(error.Message);
}
