#pragma once
// The questions an extraction asks (data/update/unzip.h): whether a file that exists may be
// replaced, and the password of encrypted entries.

namespace update {

// Installs both as the extraction's questions (core::callbacks).
void installUnzipQuestions();

} // namespace update
