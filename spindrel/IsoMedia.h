#pragma once

#include <string>

// The movie header of an ISO base media file (MP4, M4A, MOV, 3GP), read without a child process:
// most downloads are such files, and starting ffprobe for each costs far more than the transfer.
namespace spindrel::iso {

// Length in seconds from the file's movie header; a negative value when the file is not an ISO
// base media file or its header gives no length (a fragmented file, a broken box), so the caller
// can ask ffprobe instead.
double movieDuration(const std::string& path);

} // namespace spindrel::iso
