-- The packed player database: the six tables the game creates when they are missing, with the
-- same CREATE texts (tabs and blanks are part of them). Built into fenno_game_db.db by the build.

CREATE TABLE IF NOT EXISTS 'simple_properties' (
				'id'	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
				'pkey'	TEXT NOT NULL UNIQUE,
				'pvalue'	TEXT
			);
CREATE TABLE IF NOT EXISTS 'once_operations' (
				'id'	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
				'pkey'	TEXT NOT NULL UNIQUE,
				'pvalue' INTEGER NOT NULL DEFAULT 0
			);
CREATE TABLE IF NOT EXISTS 'cache_sync_properties' (
				'id'	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
				'pkey'	TEXT NOT NULL UNIQUE,
				'pvalue'	TEXT,
                'synced'	INTEGER NOT NULL DEFAULT 0
			);
CREATE TABLE IF NOT EXISTS `Cache` (
	`id`	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
	`itemId`	INTEGER NOT NULL,
	`amount`	INTEGER NOT NULL,
	`synced`	INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS `CacheDBManger` (
	`id`	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
	`itemId`	INTEGER NOT NULL,
	`amount`	INTEGER NOT NULL,
	`synced`	INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS `Levels` (
                `id`	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
                `levelNo`	INTEGER NOT NULL,
                `score`	INTEGER NOT NULL DEFAULT 0,
                `stars`	INTEGER NOT NULL DEFAULT 0,
                `synced`	INTEGER NOT NULL DEFAULT 0
            );
