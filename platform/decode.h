// Pictures and animations decoded from bytes in memory, after their declared
// size has been checked (picture_bounds.h). DecodePicture and DecodeAnimation
// read a file into memory and come here; the fuzz target comes here directly.
#pragma once

#include <string>
#include <string_view>

#include "platform/picture_bounds.h"
#include "platform/surface.h"

namespace plat {

// `shownName` names the file in the line on stderr when it is refused;
// `reserve`, when given, is asked before any pixels are allocated.
PictureRef DecodePictureBytes(std::string_view bytes, const std::string& shownName,
                              const PixelReserve& reserve = {});
AnimationRef DecodeAnimationBytes(std::string_view bytes, const std::string& shownName,
                                  const PixelReserve& reserve = {});

}  // namespace plat
