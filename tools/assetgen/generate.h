// From a catalogue entry to the bytes of its file.
#pragma once

#include <string>

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/encode.h"

namespace assetgen {

// Opens what the art needs (fonts); false with the reason when it cannot.
bool InitArt(std::string* why);
void ShutdownArt();

// The file's bytes; empty if the entry is not one the generator knows.
Bytes Produce(const assetcat::Entry& e);

}  // namespace assetgen
