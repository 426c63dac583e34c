-- The production database that the private server holds when the host names no
-- server of its own: the order table the editor writes and the tables it reads.
-- Texts are utf8mb4; every table is InnoDB, so that an order is one transaction.
CREATE DATABASE IF NOT EXISTS `vorlan` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci;
USE `vorlan`;

-- Production orders, one row per part sent.
CREATE TABLE IF NOT EXISTS `shengchandan` (
  `id` BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `大类名称` TEXT,
  `部件名称` TEXT,
  `成形长` TEXT,
  `成形宽` TEXT,
  `成形高` TEXT,
  `展开长` TEXT,
  `展开宽` TEXT,
  `原料厚度` TEXT,
  `颜色` TEXT,
  `成形总数量` TEXT,
  `加工工艺` TEXT,
  `加工图纸` TEXT,
  `加工说明` TEXT,
  `标志` TEXT,
  KEY `标志` (`标志`(191))
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

-- Texts of the production sheet by kind (生产单表头后: the header text).
CREATE TABLE IF NOT EXISTS `erp_zl` (
  `id` BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `类别` VARCHAR(191),
  `内容` TEXT,
  KEY `类别` (`类别`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

-- Titles of the printed sheets by name (生产单: the production sheet).
CREATE TABLE IF NOT EXISTS `erp_dc` (
  `id` BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `名称` VARCHAR(191),
  `内容名称` TEXT,
  KEY `名称` (`名称`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

-- Process groups, offered on the component page.
CREATE TABLE IF NOT EXISTS `erp_gyzb` (
  `id` BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `组名称` VARCHAR(191)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;
