#pragma once
// The source names that the log entries of the game's command classes carry.

inline constexpr char16_t kActorCommandsSource[] = u"Source\\ActorCommands";
inline constexpr char16_t kItemCommandsSource[] = u"Source\\ItemCommands";
inline constexpr char16_t kObjectCommandsSource[] = u"Source\\ObjectCommands";
