#pragma once

#include <QByteArray>

#include "files/file_name.h"
#include "state/errors.h"

namespace telvor {

// Writes `contents` as the whole file `name`, whatever its format.
// - A regular file, or a name that does not exist yet, is replaced in one step: the contents go
//   to a new file beside it, which then takes the name. A failure leaves an old file as it was
//   and nothing beside it. A symbolic link keeps pointing to the replaced file.
// - An existing file of another kind (a FIFO, a device, /dev/stdout on a pipe) is written
//   straight into and never replaced.
// A directory, and any failure, throws TelvorError("Cannot create file NAME"), with the
// system's reason ("Cannot create file NAME: REASON") while SystemReasonsShown().
void WriteFileSafely(const FileName& name, const QByteArray& contents);

// The one failure of writing a file, for the writers whose contents cannot be made either: with
// the reason of the error number `error` while reasons are shown, without one for 0.
TelvorError CannotCreateFile(const FileName& name, int error = 0);

}  // namespace telvor
