#pragma once
#include <array>
#include <string_view>

// The six tables of the player's database. Their CREATE texts are part of the file format (a
// database written by one build is read by another) and are kept byte for byte, blanks and tabs
// included; assets/db/schema.sql holds the same texts for the packed database.
namespace persistence::schema {

inline constexpr std::string_view kSimplePropertiesTable = "simple_properties";
inline constexpr std::string_view kOnceOperationsTable = "once_operations";
inline constexpr std::string_view kCacheSyncPropertiesTable = "cache_sync_properties";
inline constexpr std::string_view kCacheTable = "Cache";
inline constexpr std::string_view kCacheDBMangerTable = "CacheDBManger";
inline constexpr std::string_view kLevelsTable = "Levels";

inline constexpr std::string_view kCreateSimpleProperties =
    "CREATE TABLE IF NOT EXISTS 'simple_properties' (\n"
    "\t\t\t\t'id'\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,\n"
    "\t\t\t\t'pkey'\tTEXT NOT NULL UNIQUE,\n"
    "\t\t\t\t'pvalue'\tTEXT\n"
    "\t\t\t);";

inline constexpr std::string_view kCreateOnceOperations =
    "CREATE TABLE IF NOT EXISTS 'once_operations' (\n"
    "\t\t\t\t'id'\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,\n"
    "\t\t\t\t'pkey'\tTEXT NOT NULL UNIQUE,\n"
    "\t\t\t\t'pvalue' INTEGER NOT NULL DEFAULT 0\n"
    "\t\t\t);";

inline constexpr std::string_view kCreateCacheSyncProperties =
    "CREATE TABLE IF NOT EXISTS 'cache_sync_properties' (\n"
    "\t\t\t\t'id'\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,\n"
    "\t\t\t\t'pkey'\tTEXT NOT NULL UNIQUE,\n"
    "\t\t\t\t'pvalue'\tTEXT,\n"
    "                'synced'\tINTEGER NOT NULL DEFAULT 0\n"
    "\t\t\t);";

inline constexpr std::string_view kCreateCache =
    "CREATE TABLE IF NOT EXISTS `Cache` (\n"
    "\t`id`\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
    "\t`itemId`\tINTEGER NOT NULL,\n"
    "\t`amount`\tINTEGER NOT NULL,\n"
    "\t`synced`\tINTEGER NOT NULL\n"
    ");";

inline constexpr std::string_view kCreateCacheDBManger =
    "CREATE TABLE IF NOT EXISTS `CacheDBManger` (\n"
    "\t`id`\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
    "\t`itemId`\tINTEGER NOT NULL,\n"
    "\t`amount`\tINTEGER NOT NULL,\n"
    "\t`synced`\tINTEGER NOT NULL\n"
    ");";

inline constexpr std::string_view kCreateLevels =
    "CREATE TABLE IF NOT EXISTS `Levels` (\n"
    "                `id`\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
    "                `levelNo`\tINTEGER NOT NULL,\n"
    "                `score`\tINTEGER NOT NULL DEFAULT 0,\n"
    "                `stars`\tINTEGER NOT NULL DEFAULT 0,\n"
    "                `synced`\tINTEGER NOT NULL DEFAULT 0\n"
    "            );";

// Every table of the file, in the order above: a stored file whose tables have other columns is
// not this game's file.
inline constexpr std::array<std::string_view, 6> kCreateTexts{
    kCreateSimpleProperties, kCreateOnceOperations, kCreateCacheSyncProperties, kCreateCache,
    kCreateCacheDBManger,    kCreateLevels};

}  // namespace persistence::schema
