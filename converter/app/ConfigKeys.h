#pragma once

#include <QLatin1String>

// Keys of the rows of the converter database's config table.
namespace ConfigKeys {

constexpr QLatin1String GaClientId("gaClientID");
// The misspelling is the stored key of existing profiles.
constexpr QLatin1String FirstInstallTime("firstIntallTime");
constexpr QLatin1String ImageConvertLastSuffix("image_convert_last_selected_image_suffix");
constexpr QLatin1String HardwareAcceleration("enalbe_hardware_acceleration");
constexpr QLatin1String UltrafastConversion("enable_ultrafast_conversion");
constexpr QLatin1String LastAddFileDir("lastAddFileDir");
constexpr QLatin1String SettingsStoragePath("settings_storage_path");

// Written by the database itself: its schema version.
constexpr QLatin1String DatabaseVersion("dbversion");
// Followed by a codec name: the hardware encoder found to work for that codec, or empty.
constexpr QLatin1String HardwareEncoderPrefix("hwacc_");

} // namespace ConfigKeys
