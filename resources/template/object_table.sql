-- The object table of every layout document: one row per layout object.
-- Declared types: INTEGER (32-bit), FLOAT (single precision, read back as float),
-- DOUBLE, BOOLEAN (0 or 1), TEXT. Lengths in mm, angles in degrees.
-- A new row takes the defaults below; ID is handed out once and never reused.
CREATE TABLE IF NOT EXISTS 物体库 (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  绘图名称二维 TEXT DEFAULT '',    -- 2D shape name, or the CostList of a priced row
  绘图名称三维 TEXT DEFAULT '',    -- 3D shape name
  物体名称 TEXT DEFAULT '',        -- the kind of the object
  物体编号 INTEGER DEFAULT 0,      -- group number of linked platform members
  物体长度 FLOAT DEFAULT 0,
  物体宽度 FLOAT DEFAULT 0,
  物体高度 FLOAT DEFAULT 0,
  物体颜色 INTEGER DEFAULT 0,      -- red + 256 * green + 65536 * blue
  物体颜色R DOUBLE DEFAULT 0,      -- 0..1
  物体颜色G DOUBLE DEFAULT 0,
  物体颜色B DOUBLE DEFAULT 0,
  物体坐标X DOUBLE DEFAULT 0,
  物体坐标Y DOUBLE DEFAULT 0,
  物体坐标Z DOUBLE DEFAULT 0,
  X角度 DOUBLE DEFAULT 0,
  Y角度 DOUBLE DEFAULT 0,
  Z角度 DOUBLE DEFAULT 0,
  线型 INTEGER DEFAULT 0,          -- 16-bit stipple; 111 is solid
  线型拉伸 INTEGER DEFAULT 0,
  线宽 FLOAT DEFAULT 0,
  锁定 BOOLEAN DEFAULT 0,
  隐藏 BOOLEAN DEFAULT 0,
  框线 BOOLEAN DEFAULT 0,
  面域 BOOLEAN DEFAULT 0,
  选中 BOOLEAN DEFAULT 0,
  群组 TEXT DEFAULT '',
  组编号 TEXT DEFAULT '',
  货架名称 TEXT DEFAULT '',
  三维文件名 TEXT DEFAULT '',      -- rack data file, or the ParamList of a priced row
  公用 FLOAT DEFAULT 0,
  数量 INTEGER DEFAULT 0,
  图号 TEXT DEFAULT '',
  立库否 TEXT DEFAULT '',
  图层 TEXT DEFAULT '',
  配置 TEXT DEFAULT '',
  货物 TEXT DEFAULT '',
  绘图名称 TEXT DEFAULT '',
  绘图列表号 INTEGER DEFAULT 0,    -- display list number
  筋编号 INTEGER DEFAULT 0,        -- ID of the linked rib row
  连接编号 INTEGER DEFAULT 0,      -- ID of the linked connection row
  封口编号 INTEGER DEFAULT 0,      -- ID of the linked closure row
  工艺 TEXT DEFAULT '',
  说明 TEXT DEFAULT ''
);
