/*
 * Looks for the option anywhere after the program's name.
 */
#include "OrvalinCommand/SummonCommandLine.h"

bool SummonCommandLine::requestedIn(const QStringList& arguments)
{
    return arguments.mid(1).contains(option);
}
