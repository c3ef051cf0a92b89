// Pictures and animations decoded from bytes in memory, after their declared
// size has been checked (picture_bounds.h). DecodePicture and DecodeAnimation
// read a file into memory and come here; the fuzz target comes here directly.
#pragma once

#include <string>
#include <string_view>

#include "platform/surface.h"

namespace plat {

// `shownName` names the file in the line on stderr when it is refused.
PictureRef DecodePictureBytes(std::string_view bytes, const std::string& shownName);
AnimationRef DecodeAnimationBytes(std::string_view bytes, const std::string& shownName);

}  // namespace plat
