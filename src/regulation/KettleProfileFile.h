#pragma once

#include <filesystem>
#include <string>

#include "platform/Result.h"
#include "regulation/KettleProfile.h"
#include "regulation/KettleProfileLines.h"

namespace maischtakt {

// The kettle profile on the disk, Setup/Kessel.txt: "key;value" lines with
// CR LF in Windows-1252 like the other files of the installation, numbers
// with "." and blank-separated where a line holds several. Written through a
// temporary file renamed over the old one, so a kill in the middle of a
// write leaves the old profile or the new one.
//
//   Brauvorgänge;3                 brews it rests on
//   Minuten;412.5                  minutes of readings it rests on
//   Laufender Brauvorgang;log_Helles_21122026093000.log
//                                  written while that brew ran (its brew
//                                  log), whose share a resume carries on
//   Heizen 60;12.5 62.3 1.234      the bin from 60 °C: minutes, mean °C, K/min
//   Verlust 75 / Kühlen 65         the same for the loss to the air and the cooling
//   Fühlerverzug;0.41 2.6          the probe's lag in minutes, its weight
//   Annäherung 1;62.5 1.5 2.25 0 0.87 55   middle °C, K, minutes, coasted,
//                                          weight, °C where the rest began
class KettleProfileFile {
public:
    static Result<KettleProfile> Read(const std::filesystem::path& file);
    // lines: as the last write left them, and as this one leaves them.
    static Result<void> Write(const std::filesystem::path& file, const KettleProfile& profile,
                              KettleProfileLines& lines);
    // The file's bytes, Windows-1252 with CR LF.
    static std::string Bytes(const KettleProfile& profile);
    static std::string Bytes(const KettleProfile& profile, KettleProfileLines& lines);
    // Fails with the line that is damaged, or because a number in it is one
    // no kettle has.
    static Result<KettleProfile> Parse(const std::string& bytes);
};

} // namespace maischtakt
